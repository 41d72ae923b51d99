// A manual page's source (the roff of man(7)) as the HTML that the help
// window shows: its title, sections, paragraphs, tagged paragraphs, fonts
// and the escapes the pages use. What the pages do not use is shown as text.
#pragma once

#include <QString>

QString manPageToHtml(const QString& roff);
