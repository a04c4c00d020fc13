/*
 * Default script actions: input joins the director's queue, and the background and foreground
 * hooks do nothing while no Application exists.
 */
#include "script/script_actions.h"

#include "engine/application.h"
#include "engine/director.h"

namespace eng::script {

void ScriptActions::input(const InputEvent& event) {
    Director::instance().queueEvent(event);
}

void ScriptActions::background() {
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void ScriptActions::foreground() {
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

}  // namespace eng::script
