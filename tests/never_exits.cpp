// Never ends: what a hung program looks like to the process runner.
#include <chrono>
#include <thread>

int main() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
}
