#pragma once
// Chunks of work done side by side but finished in order: the worker of chunk
// i may finish it once the turn has reached i, and hands the turn on with
// Pass. A turn passes every fraction of a millisecond, so a waiting worker
// spins instead of sleeping (a sleeping thread takes far longer to wake, on a
// virtual machine above all).
#include <atomic>
#include <cstddef>
#include <thread>

class OrderedTurn {
public:
    // Waits until it is chunk's turn; false when abort is raised first.
    bool Await(std::size_t chunk, const std::atomic<bool>& abort) const {
        for (unsigned spins = 0; turn_.load(std::memory_order_acquire) != chunk; ++spins) {
            if (abort.load(std::memory_order_relaxed)) return false;
            if (spins < (1u << 16))
                Pause();
            else
                std::this_thread::yield();
        }
        return true;
    }
    void Pass(std::size_t chunk) { turn_.store(chunk + 1, std::memory_order_release); }

private:
    static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    std::atomic<std::size_t> turn_{0};
};
