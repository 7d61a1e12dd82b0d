#pragma once
// A disk that fails the replace of one file after its rename, through the
// handlers of FileSync.h: the folder cannot be flushed (EIO) and then either
// the old file cannot go back (the exchange back fails with backError), or the
// file system has no exchange, so a plain rename has already put the new file
// in place. Other files are replaced as usual, without flushes.
#include "platform/FileSync.h"

#include <atomic>
#include <cerrno>
#include <memory>
#include <string>
#include <utility>

class UnconfirmedReplace {
public:
    enum class Way { ExchangeBackFails, PlainRename };

    UnconfirmedReplace(std::string path, Way way, int backError = EIO)
        : state_(std::make_shared<State>()), previousSync_(), previousRename_() {
        const std::shared_ptr<State> state = state_;
        const std::string folder = FolderOf(path);
        previousRename_ = SetRenameHandler([state, path, way, backError](RenameStep step, const std::string& target) {
            if (target != path) return 0;
            switch (step) {
            case RenameStep::Exchange:
                if (way == Way::PlainRename) return EINVAL;  // no exchange on this file system
                state->folderFails = true;
                return 0;
            case RenameStep::Rename: state->folderFails = true; return 0;
            case RenameStep::ExchangeBack: return backError;
            }
            return 0;
        });
        previousSync_ = SetSyncHandler([state, folder](int, SyncTarget target, const std::string& name) {
            if (target == SyncTarget::Folder && name == folder && state->folderFails.exchange(false)) {
                ++state->failures;
                return EIO;
            }
            return 0;
        });
    }
    ~UnconfirmedReplace() {
        SetSyncHandler(std::move(previousSync_));
        SetRenameHandler(std::move(previousRename_));
    }
    UnconfirmedReplace(const UnconfirmedReplace&) = delete;
    UnconfirmedReplace& operator=(const UnconfirmedReplace&) = delete;

    // How many replaces of the file failed so far.
    int Failures() const { return state_->failures.load(); }

private:
    struct State {
        std::atomic<bool> folderFails{false};
        std::atomic<int> failures{0};
    };
    std::shared_ptr<State> state_;
    SyncHandler previousSync_;
    RenameHandler previousRename_;
};
