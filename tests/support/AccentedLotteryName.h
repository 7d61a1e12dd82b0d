#pragma once
// A lottery named "Lotería Ñandú €": the program names its folder and its
// drawings file with the name's Windows-1252 bytes, and a window shows the
// name by its characters.
#include <QString>

#include <string>

inline const std::string AccentedLotteryName = "Loter\xED"
                                               "a \xD1"
                                               "and\xFA \x80";

inline QString AccentedLotteryNameShown() {
    return QString::fromUtf8("Loter\xC3\xAD"
                             "a \xC3\x91"
                             "and\xC3\xBA \xE2\x82\xAC");
}
