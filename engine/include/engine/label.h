/*
 * Keeps a string, its font file, size and alignment in a scene-graph node, which supplies position
 * and colour; the text and alignment can be changed later, but font and size have no setter.
 */
#pragma once
// One line of text in a TrueType font.

#include <string>

#include "engine/node.h"

namespace eng {

enum class TextAlignment { Left, Center, Right };

class Label : public Node {
  public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, TextAlignment alignment = TextAlignment::Center);
    NodeKind kind() const override { return NodeKind::Label; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& fontFile() const { return font_; }
    float fontSize() const { return size_; }
    // Stores the value only; the content size stays as it was.
    void setAlignment(TextAlignment a) { alignment_ = a; }
    TextAlignment getAlignment() const { return alignment_; }
    // Writes the node's own colour, so getColor() returns it and a later setColor() replaces it.
    void setTextColor(Color3B c) { setColor(c); }

  public:
    Label() = default;

  private:
    void measure();
    std::string text_;
    std::string font_;
    float size_ = 12;
    TextAlignment alignment_ = TextAlignment::Center;
};

}  // namespace eng
