#pragma once
// What the host's engine glue calls once the library is loaded.

// Logs one line and makes the application object; `env` (the JNI environment) is not used.
// A second call replaces the object, so there is always exactly one.
void sparklenook_app_init(void* env);
