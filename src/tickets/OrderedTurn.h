#pragma once
// Chunks of work done side by side but finished in order: the worker of chunk
// i may finish it once the turn has reached i, and hands the turn on with
// Pass. A worker whose chunk is not next spins a moment (a turn often passes
// within microseconds) and then sleeps until the turn is handed on, so that
// waiting workers leave the processors to the ones at work.
#include <condition_variable>
#include <cstddef>
#include <mutex>

class OrderedTurn {
public:
    // Waits until it is chunk's turn; false once Abort has been called.
    bool Await(std::size_t chunk) {
        for (int spin = 0; spin < SpinRounds; ++spin) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (aborted_) return false;
                if (turn_ == chunk) return true;
            }
            Pause();
        }
        std::unique_lock<std::mutex> lock(mutex_);
        passed_.wait(lock, [&] { return aborted_ || turn_ == chunk; });
        return !aborted_;
    }
    void Pass(std::size_t chunk) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            turn_ = chunk + 1;
        }
        passed_.notify_all();
    }
    // Ends every wait, now and later: a chunk failed and the turn never comes.
    void Abort() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            aborted_ = true;
        }
        passed_.notify_all();
    }

private:
    static constexpr int SpinRounds = 64;
    static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
        for (int i = 0; i < 16; ++i) __builtin_ia32_pause();
#endif
    }
    std::mutex mutex_;
    std::condition_variable passed_;
    std::size_t turn_ = 0;
    bool aborted_ = false;
};
