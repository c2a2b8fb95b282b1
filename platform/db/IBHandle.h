#pragma once
// The client library's handle type (FB_API_HANDLE of ibase.h), named here so that the
// public headers of the components need not bring in the whole C header.

#if defined(_LP64) || defined(__LP64__) || defined(__arch64__) || defined(_WIN64)
using TISCHandle = unsigned int;
#else
using TISCHandle = void*;
#endif
