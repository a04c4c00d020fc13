/*
 * Builds text nodes whose content size follows their text, as measured by the platform with the
 * resolved font path.
 */
#include "engine/label.h"

#include "engine/file_utils.h"
#include "engine/platform.h"

namespace eng {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            TextAlignment alignment) {
    Label* label = makeNode<Label>();
    if (!label) return nullptr;
    label->setAnchorPoint({0.5f, 0.5f});
    label->font_ = fontFile;
    label->size_ = fontSize;
    label->alignment_ = alignment;
    label->text_ = text;
    // The result is not used: a font that is not found is recorded, but the label is still made.
    FileUtils::instance().request(fontFile);
    // Measuring reads font_, size_ and text_, so it has to follow their assignment.
    label->measure();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    measure();
}

void Label::measure() {
    setContentSize(platform().measureText(FileUtils::instance().fullPath(font_), size_, text_));
}

}  // namespace eng
