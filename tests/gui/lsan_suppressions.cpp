// fontconfig keeps its caches until the process ends; the leak checker of
// the sanitizer build is told so, and looks at everything else.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
