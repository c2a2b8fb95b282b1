#pragma once
// Errors that the client library reports, as the library words them.

#include "ClientLibrary.h"

#include <string>

// The library's own texts for a status vector (fb_interpret), one line each, joined by "\n".
std::string InterBaseErrorText(const TClientLibrary& client, const ISC_STATUS* status);

// Raises EIBInterBaseError with InterBaseErrorText.
[[noreturn]] void RaiseInterBaseError(const TClientLibrary& client, const ISC_STATUS* status);
