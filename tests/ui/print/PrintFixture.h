// What the print tests share: the main window on a new wallet, a print
// dialog that sets the printer up as the person would, and the printed PDF
// read back through the poppler tools.
#pragma once

#include "ui/frame/FrameFixture.h"

#include "cards/CardPassword.h"
#include "frame/CommandIds.h"
#include "print/PrintCommands.h"
#include "print/PrintDialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <functional>

// Sets the printer up as the person would in the print dialog, with the
// style chosen there, or cancels.
class ScriptedPrintDialogs : public IPrintDialogs {
public:
    std::function<bool(QPrinter&)> answer;
    PrintStyle style = PrintStyle::CardGrid;
    std::vector<PrintStyle> presets;

    std::optional<PrintStyle> choosePrinter(QPrinter& printer, PrintStyle preset) override
    {
        presets.push_back(preset);
        if (!answer || !answer(printer))
            return std::nullopt;
        return style;
    }
};

inline QString runTool(const char* program, const QStringList& arguments)
{
    QProcess process;
    process.start(QString::fromLatin1(program), arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintTest : public FrameTest {
protected:
    static constexpr int kPasswordKind = 19;
    static constexpr int kFreeFormKind = 10;

    void openPrint()
    {
        openFrame();
        commands = std::make_unique<CPrintCommands>(services, *frame, &printDialogs);
    }
    // The next Print goes to a PDF file of `pageInches`, without margins, in `style`.
    void printToPdf(QSizeF pageInches, const std::string& path, PrintStyle style = PrintStyle::CardGrid)
    {
        printDialogs.style = style;
        printDialogs.answer = [pageInches, path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(path));
            printer.setPageLayout(QPageLayout(QPageSize(pageInches, QPageSize::Inch), QPageLayout::Portrait, QMarginsF()));
            return true;
        };
    }
    // A password card whose display shows `system`.
    CCard& addLogin(CCategory& category, const char* name, const char* system, const char* user = "user", const char* password = "secret",
                    const char* notes = "")
    {
        auto card = std::make_unique<CCardPassword>(name, notes, system, user, password, "");
        card->setParent(&category);
        CCard& added = *card;
        EXPECT_TRUE(doc->addCard(category, std::move(card)));
        return added;
    }
    void print(CCategory& category)
    {
        frame->select(nullptr, &category, nullptr, nullptr);
        EXPECT_TRUE(commands->runCommand(CommandId::Print));
    }
    std::string pdf() const { return base.file("cards.pdf"); }
    int pages() const
    {
        const QString info = runTool("pdfinfo", {QString::fromStdString(pdf())});
        return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    }
    QString pageText(int page) const
    {
        const QString number = QString::number(page);
        return runTool("pdftotext", {"-f", number, "-l", number, "-layout", QString::fromStdString(pdf()), "-"});
    }
    // Every page's text in the order it was drawn, without blanks or line
    // ends, so that a value wrapped over several lines reads as one (and
    // with the letters of ligatures such as "ffi" apart).
    QString drawnText() const
    {
        return runTool("pdftotext", {"-raw", QString::fromStdString(pdf()), "-"})
            .normalized(QString::NormalizationForm_KC)
            .remove(QRegularExpression(QStringLiteral("\\s")));
    }
    // The printed pages as pictures, for a person to look at.
    void savePages(const char* name) const
    {
        if (const QByteArray folder = qgetenv("KELDRA_SHOTS"); !folder.isEmpty())
            runTool("pdftoppm", {"-png", "-r", "90", QString::fromStdString(pdf()), QString::fromLocal8Bit(folder) + '/' + name});
    }

    ScriptedPrintDialogs printDialogs;
    std::unique_ptr<CPrintCommands> commands;
};
