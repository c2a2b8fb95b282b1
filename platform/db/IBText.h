#pragma once
// Text between the program, which speaks UTF-8, and a Firebird connection. The program
// connects with lc_ctype=ISO8859_1, so text normally crosses as ISO 8859-1; a connection
// or column in UTF8 (or UNICODE_FSS) passes UTF-8 through.

#include <string>
#include <string_view>

// Character set ids as the client library reports them in a text column's sqlsubtype.
bool IsUtf8CharacterSetId(int characterSetId);
// The most bytes a character takes in the set: what a CHAR(n) column's byte length is n times.
int BytesPerCharacter(int characterSetId);
// Whether a connection's lc_ctype name is UTF-8 ("UTF8", "ISO8859_1", ...), case-insensitive.
bool IsUtf8CharacterSetName(std::string_view name);

// Bytes in the given character set, as UTF-8. Single-byte sets are read as ISO 8859-1.
std::string DatabaseTextToUtf8(std::string_view bytes, bool utf8CharacterSet);
// UTF-8 as bytes for a connection; raises EIBClientError for a character that ISO 8859-1
// cannot hold, or for text that is no UTF-8.
std::string Utf8ToDatabaseText(std::string_view text, bool utf8CharacterSet);
// The number of characters of bytes in the given character set.
int DatabaseTextLength(std::string_view bytes, bool utf8CharacterSet);

// A message of the client library as UTF-8: kept when it is UTF-8 already (it quotes our
// file names), otherwise read as ISO 8859-1.
std::string MessageToUtf8(const std::string& message);
