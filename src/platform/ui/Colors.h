#pragma once
// Colours as the program stores them: Windows COLORREF values 0x00BBGGRR
// (17919 = 0x45FF is red 0xFF, green 0x45, blue 0; 0x800000 is navy).
#include <QColor>

QColor ColorFromColorRef(int colorref);
int ColorRefFromColor(const QColor& color);
