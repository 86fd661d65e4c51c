#pragma once
// The font stand-ins live in ui/ with the other app-wide view helpers; this
// name stays only for app/main.cpp, which still includes it from here.
#include "ui/fonts_view.h"
