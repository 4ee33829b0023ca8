# Start-up cost of the release program, checked; the micro-benchmark, built
# and run briefly (its timings are not checked).

cmake --workflow --preset release
bench/startup.sh --check
cmake --workflow --preset bench
build/bench/bench/calendar_bench --benchmark_min_time=0.05

proved "start-up within its goals; the micro-benchmark builds and runs"
