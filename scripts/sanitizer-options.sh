# Sourced by the scripts that run instrumented binaries: every finding is
# fatal, leaks are checked at exit, and only the listed system-library leaks
# are let through (tests/sanitizers/lsan.supp says why for each). A request
# for more memory than there is fails as it does in the shipped program (a
# null result the code checks), not by stopping the process.
ASAN_OPTIONS="abort_on_error=0:detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1:allocator_may_return_null=1"
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
LSAN_OPTIONS="suppressions=$(pwd)/tests/sanitizers/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
