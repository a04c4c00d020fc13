#pragma once
// What the host's engine glue calls once the library is loaded. A host that changes the game's
// launch settings (shell/launch_settings.h) sets them before this call.

// Logs one line and makes the application object; `env` (the JNI environment) is not used.
// A second call replaces the object, so there is always exactly one.
void sparklenook_app_init(void* env);
