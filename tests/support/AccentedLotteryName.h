#pragma once
// A lottery named "Lotería Ñandú €": the catalogue and the ini files keep the
// name's Windows-1252 bytes, its folder and drawings file on disk carry its
// UTF-8 form (earlier builds named them with the bytes), and a window shows
// the name by its characters.
#include <QString>

#include <string>

inline const std::string AccentedLotteryName = "Loter\xED"
                                               "a \xD1"
                                               "and\xFA \x80";

inline const std::string AccentedLotteryNameOnDisk = "Loter\xC3\xAD"
                                                     "a \xC3\x91"
                                                     "and\xC3\xBA \xE2\x82\xAC";

inline QString AccentedLotteryNameShown() { return QString::fromStdString(AccentedLotteryNameOnDisk); }
