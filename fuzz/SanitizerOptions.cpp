// AddressSanitizer's defaults for the fuzz targets (ASAN_OPTIONS still overrides them).
// The targets use the sanitizer's own allocator, so a use after free is caught for every
// block. Each input builds a model whose arrays grow in blocks of a thousand entries,
// freed again when the input is done. With the default quarantine of 256 MB every such
// block would land on memory never touched before, and the page faults would cost more
// than the reading itself; 16 MB still holds many inputs' worth of freed blocks, so a use
// after free within an input is caught as before.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}
