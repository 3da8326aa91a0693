// What the sanitizer build's executables start with (ASAN_OPTIONS and LSAN_OPTIONS still
// override each key).

// A freed block waits in a 16 MB quarantine, not 256 MB, and a block keeps the last 10 calls
// that made or freed it, not 30: the tests' time went down by a third (each short process no
// longer faults in fresh pages for every block it makes), and a use after free is still caught
// while the block waits, with the place of the fault unwound in full.
//
// Dynamic TLS is not followed through __tls_get_addr: this toolchain's leak checker misreads the
// records it keeps of a thread's dynamic TLS when libraries with TLS are loaded after the thread
// started (Qt's painting threads before its image plug-ins, a command's threads before libpq or
// the print back end), and its exit check dies ("Tracer caught signal 11"). Static TLS, the
// stacks and the heap are still scanned.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16:malloc_context_size=10:intercept_tls_get_addr=0";
}

// Leak reports the sanitizer build ignores: font caches of fontconfig and pango live until
// the process exits.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n";
}
