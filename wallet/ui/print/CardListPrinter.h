// Prints the cards of a category and of every category below it as a list
// (see CardListDocument.h), page after page, with a margin round each page
// and the page number under it.
#pragma once

class CCategory;
class IUserInterface;
class QPrinter;

class CCardListPrinter {
public:
    explicit CCardListPrinter(IUserInterface& ui) : m_ui(ui) {}

    // Prints the list on `printer`, set up already; tells the person when
    // there is nothing to print or the printer fails.
    void print(const CCategory& category, QPrinter& printer);

private:
    void showMessage(const char* text);

    IUserInterface& m_ui;
};
