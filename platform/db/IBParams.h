#pragma once
// The database parameter block (DPB) that a connection hands to isc_attach_database,
// made from the "name=value" lines of TIBDatabase::Params.

#include <string>
#include <vector>

// Version byte isc_dpb_version1, then one item per line in the order of the lines: the
// item for the name, the value's length and the value, which is the text after the first
// "=", taken unchanged. The names are user_name, password and lc_ctype (case-insensitive,
// with or without the prefix "isc_dpb_"). Blank lines are skipped. Raises EIBClientError
// for a line without "=", an unknown name, or a value longer than 255 bytes.
std::string DatabaseParameterBlock(const std::vector<std::string>& params);

// The value of the last line named `name` (as above), or the empty text.
std::string DatabaseParameter(const std::vector<std::string>& params, const std::string& name);
