// The catalogue's images as Qt pictures: a picture as a QImage, one image of
// a list as a pixmap, and an image index of the catalogue as an icon holding
// its 16 and 32 pixel forms.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

class CExtimageList;
class CImageServer;
class CNode;
struct Image;

// The picture with its alpha; a null QImage for a null picture.
QImage toQImage(const Image& image);
// Image `index` of `list` at the list's size; a null pixmap for a bad index.
QPixmap listPixmap(const CExtimageList& list, int index);
// Image `index` of the catalogue, small (16) and big (32).
QIcon catalogueIcon(CImageServer& server, int index);
// The icon of a card kind (type id 0 to 26) from the card-type lists.
QIcon cardTypeIcon(CImageServer& server, int typeId);
// The icon a node shows: the image index it holds.
QIcon nodeIcon(CImageServer& server, const CNode& node);
