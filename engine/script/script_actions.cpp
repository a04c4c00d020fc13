#include "script/script_actions.h"

#include "engine/application.h"

namespace eng::script {

void ScriptActions::background() {
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void ScriptActions::foreground() {
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

}  // namespace eng::script
