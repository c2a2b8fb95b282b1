#pragma once
// Conversion of text to an extended-precision number, with the decimal separator
// as a setting of the layer rather than of the C locale, so that nothing depends on
// what setlocale was last told.

#include <string>

// The separator that StrToFloat accepts. It is read at each conversion, so a change
// takes effect at once.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Takes the separator from the user's locale; called once at start-up. A separator
// outside ASCII cannot be matched byte for byte in UTF-8 text, so it falls back to '.'.
void LoadDecimalSeparatorFromLocale();

// Converts text of the form
//     spaces* [sign] digits [separator digits] [("E"|"e") [sign] digits] spaces*
// to the long double nearest to the decimal number it names, so "4.01" and "4.010"
// both give exactly 4.01L. Only spaces count as blanks: a tab is as wrong as a letter.
// Either side of the separator may lack digits ("1." or ".5"), but not both: a lone
// separator names no number and is rejected, as is an exponent letter without digits
// ("1e"). A number beyond the range of long double is rejected too. Every rejected
// text throws EConvertError "'<text>' n'est pas une valeur en virgule flottante
// correcte", quoting the text as given.
long double StrToFloat(const std::string& text);
