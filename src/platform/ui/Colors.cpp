/*
 * Converts between COLORREF integers (red in the low byte) and QColor, dropping the high byte.
 */
#include "platform/ui/Colors.h"

QColor ColorFromColorRef(int colorref) {
    return QColor(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
}

int ColorRefFromColor(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }
