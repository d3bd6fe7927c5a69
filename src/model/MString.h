#pragma once

#include "platform/AttributedText.h"

#include <QRectF>

#include <optional>

// A positioned text: its owner renders the attributed text when the text or
// its colour changes, and places (x, y) each frame before queueing it.
struct MString {
    double x = 0;
    double y = 0;
    platform::AttributedText nsString;
    std::optional<QRectF> rect;
    double fontPoint = 1;
};
