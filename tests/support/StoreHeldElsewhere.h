#pragma once
// Holds the lock of a ticket store from another thread, as another window's
// rewrite would, from construction until destruction.
#include "tickets/StoreLock.h"

#include <future>
#include <string>
#include <thread>

class StoreHeldElsewhere {
public:
    // Returns once the other thread holds the lock.
    explicit StoreHeldElsewhere(const std::string& storePath)
        : other_([this, storePath] {
              const StoreLock lock(storePath);
              held_.set_value();
              letGo_.get_future().wait();
          }) {
        held_.get_future().wait();
    }
    // Lets go of the lock and waits for the other thread to end.
    ~StoreHeldElsewhere() {
        letGo_.set_value();
        other_.join();
    }
    StoreHeldElsewhere(const StoreHeldElsewhere&) = delete;
    StoreHeldElsewhere& operator=(const StoreHeldElsewhere&) = delete;

private:
    std::promise<void> held_;
    std::promise<void> letGo_;
    std::thread other_;
};
