#pragma once
// The exception family of the run-time layer. Every error carries the name of its
// class, its message and the code address it was raised at, which the last-chance
// report of start-up failures gives relative to the program's load address.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    // Never inlined, so that its return address lies in the code that raised the error.
    [[gnu::noinline]] explicit Exception(std::string message);

    virtual const char* ClassName() const { return "Exception"; }
    const std::string& Message() const { return message_; }
    const void* RaiseAddress() const { return raiseAddress_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    const void* raiseAddress_;
};

// Declares an exception class with its own class name. The constructor is forced
// inline so that the raise address stays that of the throwing code.
#define PELODIX_EXCEPTION_CLASS(Name, Base)                                         \
    class Name : public Base {                                                      \
    public:                                                                         \
        [[gnu::always_inline]] explicit Name(std::string message)                   \
            : Base(std::move(message)) {}                                           \
        const char* ClassName() const override { return #Name; }                    \
    }

PELODIX_EXCEPTION_CLASS(EConvertError, Exception);
PELODIX_EXCEPTION_CLASS(EInvalidOperation, Exception);
PELODIX_EXCEPTION_CLASS(EBitsError, Exception);
PELODIX_EXCEPTION_CLASS(EOutOfResources, Exception);
PELODIX_EXCEPTION_CLASS(EInvalidGraphic, Exception);
PELODIX_EXCEPTION_CLASS(EReadError, Exception);
PELODIX_EXCEPTION_CLASS(EDatabaseError, Exception);
PELODIX_EXCEPTION_CLASS(EIBError, EDatabaseError);
PELODIX_EXCEPTION_CLASS(EIBClientError, EIBError);
PELODIX_EXCEPTION_CLASS(EIBInterBaseError, EIBError);
