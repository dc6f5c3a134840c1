// A shared library that is no automation server: it lacks the entry points.
extern "C" int TamlorNotAServer() { return 42; }
