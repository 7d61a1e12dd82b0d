#pragma once
// Labels that act as links in the about and video windows: blue, underlined,
// with a hand cursor; a left click released over one counts as its click.
class QEvent;
class QLabel;
class QObject;

void StyleAsLink(QLabel* label);
bool IsLinkClick(QObject* watched, QEvent* event);
