/*
 * Turns catalogue pictures into Qt types. The icon helpers put the small and big images of one
 * catalogue index, or of one card-type position, into a single QIcon, leaving out any size whose
 * pixmap is null.
 */
#include "QtImageLists.h"

#include "images/ImageServer.h"
#include "model/Node.h"

QImage toQImage(const Image& image)
{
    if (image.isNull())
        return {};
    // The picture keeps 0xAARRGGBB rows from the top, the layout of Format_ARGB32.
    const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                      static_cast<qsizetype>(image.width) * 4, QImage::Format_ARGB32);
    // The view only borrows image.pixels, so a deep copy is returned that does not depend on that
    // buffer.
    return view.copy();
}

QPixmap listPixmap(const CExtimageList& list, int index) { return QPixmap::fromImage(toQImage(list.image(index))); }

namespace {

QIcon iconOf(const CExtimageList& small, const CExtimageList& big, int smallIndex, int bigIndex)
{
    QIcon icon;
    // A null pixmap is left out, so the icon keeps whichever size did load.
    for (const QPixmap& pixmap : {listPixmap(small, smallIndex), listPixmap(big, bigIndex)})
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    return icon;
}

} // namespace

QIcon catalogueIcon(CImageServer& server, int index)
{
    return iconOf(server.smallImages(), server.bigImages(), index, index);
}

QIcon cardTypeIcon(CImageServer& server, int typeId)
{
    // Each list maps the type id to its own image index, so the two lookups are made separately.
    return iconOf(server.smallTypeImages(), server.bigTypeImages(), server.smallTypeImages().imageIndexAt(typeId),
                  server.bigTypeImages().imageIndexAt(typeId));
}

QIcon nodeIcon(CImageServer& server, const CNode& node)
{
    return catalogueIcon(server, node.getIconIndex());
}
