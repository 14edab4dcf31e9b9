// The one source of vemo_test_pch: the target exists to build the test programs' shared
// precompiled header (tests/CMakeLists.txt), which needs a source to belong to.
