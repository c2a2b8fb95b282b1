/*
 * Turns a status vector into UTF-8 text by calling interpret until it returns zero; each call
 * advances the local cursor, and the caller's pointer stays put.
 */
#include "IBError.h"

#include "IBText.h"
#include "rtl/Exceptions.h"

std::string InterBaseErrorText(const TClientLibrary& client, const ISC_STATUS* status)
{
    std::string text;
    char line[1024];
    const ISC_STATUS* cursor = status;
    while (client.interpret(line, sizeof line, &cursor) > 0) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return MessageToUtf8(text);
}

void RaiseInterBaseError(const TClientLibrary& client, const ISC_STATUS* status)
{
    throw EIBInterBaseError(InterBaseErrorText(client, status));
}
