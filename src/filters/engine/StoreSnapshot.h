#pragma once
// The filtering run's copy of the ticket store ("tmp.Txt" in the lottery folder),
// the bytes the run reads while it writes the new store.
#include <string>

// Makes copyPath hold the store's bytes as they stand now, replacing any file of
// that name: first the old copy is removed, so that a copy left by an earlier
// run is never read. The copy is a second name of the store's file where the
// system allows it (the program only ever replaces the store whole, through a
// new file, so the copy keeps these bytes), else a byte copy. Raises EFileError
// naming the file when the store cannot be read or the copy cannot be made.
void MakeStoreSnapshot(const std::string& storePath, const std::string& copyPath);
