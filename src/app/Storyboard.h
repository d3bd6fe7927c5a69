#pragma once

#include "platform/widgets/ScreenHost.h"

// The application's four screens by identifier: "homeActivity",
// "mainActivity" (the editor), "settingActivity" and "aboutActivity".
platform::Storyboard mainStoryboard();
