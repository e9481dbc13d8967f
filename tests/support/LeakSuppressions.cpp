// Read by LeakSanitizer when it starts: leaks it should not report.
extern "C" const char* __lsan_default_suppressions() {
    // fontconfig keeps its one-time configuration for the life of the process.
    return "leak:libfontconfig.so\n";
}
