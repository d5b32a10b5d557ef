// Linked into every program of the sanitize build.

// The software GL driver and the compiler behind it keep what they allocate until the process ends, and the leak
// check would count that against us. What they allocate for our own objects is freed through our calls all the same.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libLLVM\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
