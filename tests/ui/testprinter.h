#pragma once
// The tests' way to the shared printer, which the program reaches only through its print path:
// they send its output into files, set its page and look at what a print left on it.

#include <QPainter>
#include <QPrinter>

#include "platform/ui/printer.h"

struct PrinterForTests {
    static QPrinter& Printer() { return SharedPrinterAccess::Printer(); }
    static bool BeginPrinting(QPainter& painter) { return SharedPrinterAccess::BeginPrinting(painter); }
};

inline QPrinter& SharedPrinter()
{
    return PrinterForTests::Printer();
}
