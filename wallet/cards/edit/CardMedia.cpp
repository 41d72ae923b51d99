/*
 * Builds the card editor's Media page: a picture with ten placement choices, and a sound with
 * play, stop and play-on-open. The page keeps the chosen paths in m_picturePath and m_soundPath.
 * Each link or unlink changes one of them, and showPicture or showSound then sets the button
 * texts, the enabled states and the path label from it. A CCardSound plays the linked sound, and
 * its finished signal gives the buttons back. applyTo writes every value into a card when it is
 * called.
 */
#include "CardMedia.h"

#include "cards/CardMediaPath.h"
#include "cards/show/CardSound.h"
#include "platform/NativePath.h"

#include "ControlId.h"
#include "EditorChoosers.h"
#include "EditorTexts.h"
#include "MediaPath.h"
#include "model/Card.h"
#include "zenthoLib/Ui/ControlNames.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The cell of placement button i in the 3 x 3 grid.
constexpr int kGridRow[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
constexpr int kGridColumn[] = {0, 1, 2, 0, 1, 2, 0, 1, 2};
// What a screen reader calls placement button i: where the picture goes.
const char* const kPlacementNames[] = {
    QT_TRANSLATE_NOOP("CCardMedia", "Top left"),     QT_TRANSLATE_NOOP("CCardMedia", "Top"),
    QT_TRANSLATE_NOOP("CCardMedia", "Top right"),    QT_TRANSLATE_NOOP("CCardMedia", "Left"),
    QT_TRANSLATE_NOOP("CCardMedia", "Centre"),       QT_TRANSLATE_NOOP("CCardMedia", "Right"),
    QT_TRANSLATE_NOOP("CCardMedia", "Bottom left"),  QT_TRANSLATE_NOOP("CCardMedia", "Bottom"),
    QT_TRANSLATE_NOOP("CCardMedia", "Bottom right"), QT_TRANSLATE_NOOP("CCardMedia", "Tile")};

} // namespace

CCardMedia::CCardMedia(const CCard* card, ICardEditorChoosers& choosers, const QString& programDir, QWidget* parent)
    : CCardDialog(parent), m_choosers(choosers), m_programDir(programDir)
{
    auto* page = new QVBoxLayout(body());

    auto* graphics = new QGroupBox(tr("Graphics"), body());
    auto* graphicsLayout = new QGridLayout(graphics);
    m_pictureLink = named(new QPushButton(tr("Link"), graphics), kPictureLinkId);
    m_pictureUnlink = named(new QPushButton(tr("Unlink "), graphics), kPictureUnlinkId);
    m_pictureName = new QLabel(graphics);
    nameControl(*m_pictureUnlink, tr("Unlink picture"));
    graphicsLayout->addWidget(m_pictureLink, 0, 0);
    graphicsLayout->addWidget(m_pictureUnlink, 1, 0);
    graphicsLayout->addWidget(m_pictureName, 3, 0, 1, 2);
    auto* cells = new QGridLayout;
    m_placements = new QButtonGroup(this);
    // There are ten buttons. The first nine fill the 3 x 3 grid from kGridRow and kGridColumn, and
    // the tenth, Tile, gets a row of its own below that spans all three columns. Group ids are i +
    // 1, so 1 to 10: for i = 4 the Centre button sits at row 1, column 1 with id 5.
    for (int i = 0; i < 10; ++i) {
        auto* button = named(new QRadioButton(i == 9 ? tr("Tile") : QString(), graphics), kPlacementIds[i]);
        nameControl(*button, uiText("CCardMedia", kPlacementNames[i]));
        m_placements->addButton(button, i + 1);
        if (i < 9)
            cells->addWidget(button, kGridRow[i], kGridColumn[i]);
        else
            cells->addWidget(button, 3, 0, 1, 3);
    }
    auto* placementBox = new QGroupBox(tr("Placement"), graphics);
    placementBox->setLayout(cells);
    graphicsLayout->addWidget(placementBox, 0, 1, 3, 1);
    graphicsLayout->setColumnStretch(2, 1);
    page->addWidget(graphics);

    auto* sound = new QGroupBox(tr("Sound"), body());
    auto* soundLayout = new QGridLayout(sound);
    m_soundLink = named(new QPushButton(tr("Link"), sound), kSoundLinkId);
    m_play = named(new QPushButton(tr("Play"), sound), kPlayId);
    m_stop = named(new QPushButton(tr("Stop"), sound), kStopId);
    m_soundUnlink = named(new QPushButton(tr("Unlink "), sound), kSoundUnlinkId);
    m_playOnOpen = named(new QCheckBox(tr("Play On Open"), sound), kPlayOnOpenId);
    m_soundName = new QLabel(sound);
    nameControl(*m_soundUnlink, tr("Unlink sound"));
    soundLayout->addWidget(m_soundLink, 0, 0);
    soundLayout->addWidget(m_soundUnlink, 0, 1);
    soundLayout->addWidget(m_play, 1, 0);
    soundLayout->addWidget(m_stop, 1, 1);
    soundLayout->addWidget(m_playOnOpen, 2, 0, 1, 2);
    soundLayout->addWidget(m_soundName, 3, 0, 1, 3);
    soundLayout->setColumnStretch(2, 1);
    page->addWidget(sound);

    connect(m_pictureLink, &QPushButton::clicked, this, &CCardMedia::linkPicture);
    connect(m_pictureUnlink, &QPushButton::clicked, this, &CCardMedia::unlinkPicture);
    connect(m_soundLink, &QPushButton::clicked, this, &CCardMedia::linkSound);
    connect(m_soundUnlink, &QPushButton::clicked, this, &CCardMedia::unlinkSound);
    // Made before Stop is connected to it and before its finished signal is connected, because
    // both connections need the object to exist.
    m_sound = new CCardSound(this);
    connect(m_play, &QPushButton::clicked, this, &CCardMedia::playSound);
    connect(m_stop, &QPushButton::clicked, m_sound, &CCardSound::stop);
    connect(m_sound, &CCardSound::finished, this, &CCardMedia::soundEnded);

    if (card) {
        m_picturePath = card->getPicturePath();
        m_soundPath = card->getSoundPath();
        m_playOnOpen->setChecked(card->getPlayOnOpen());
        // A placement id with no button in the group, such as one outside 1 to 10, makes button()
        // return null. Then no placement is checked, and placement() later gives
        // CCard::kNoPicture.
        if (QAbstractButton* chosen = m_placements->button(card->getPicturePlacement()))
            chosen->setChecked(true);
    }
    // Stop stays off until playSound turns it on; showSound below only ever turns it off.
    m_stop->setEnabled(false);
    showPicture();
    showSound();
    finishPage();
}

int CCardMedia::placement() const
{
    // checkedId() is -1 while no button is checked, and that becomes CCard::kNoPicture. Otherwise
    // it is the id 1 to 10 given in the constructor.
    const int chosen = m_placements->checkedId();
    return chosen < 0 ? CCard::kNoPicture : chosen;
}

void CCardMedia::linkPicture()
{
    // A cancelled chooser returns no file and leaves the path and the reload flag as they were. A
    // chosen file is stored in the form cardMediaPath gives it against the program directory.
    if (const std::optional<QString> file =
            m_choosers.chooseExistingFile(this, uiText("EditorTexts", EditorTexts::kPictureFilter))) {
        m_picturePath = cardMediaPath(*file, m_programDir);
        // Linking and unlinking both set this flag so that applyTo asks the card to reload its
        // picture; nothing clears it.
        m_pictureChanged = true;
        showPicture();
    }
}

void CCardMedia::unlinkPicture()
{
    m_picturePath.reset();
    m_pictureChanged = true;
    showPicture();
}

void CCardMedia::linkSound()
{
    if (const std::optional<QString> file =
            m_choosers.chooseExistingFile(this, uiText("EditorTexts", EditorTexts::kSoundFilter))) {
        // Unlike the picture, a new sound sets no flag, so applyTo writes only the path.
        m_soundPath = cardMediaPath(*file, m_programDir);
        showSound();
    }
}

void CCardMedia::unlinkSound()
{
    // Stops any playback before the path is cleared, so no sound keeps playing from a file the
    // card no longer links.
    m_sound->stop();
    m_soundPath.reset();
    showSound();
}

void CCardMedia::playSound()
{
    // While a sound plays, Play and Unlink are off and Stop is on; soundEnded sets them again once
    // CCardSound reports finished.
    m_play->setEnabled(false);
    m_soundUnlink->setEnabled(false);
    m_stop->setEnabled(true);
    // The stored path is resolved against the program directory in native form. When that gives
    // nothing, play gets an empty string.
    const std::optional<std::string> file = cardMediaNativePath(m_soundPath, fromNativePath(m_programDir.toStdString()));
    m_sound->play(file.value_or(std::string()));
}

void CCardMedia::soundEnded()
{
    m_stop->setEnabled(false);
    // Play and Unlink come back only while a sound is still linked.
    m_play->setEnabled(m_soundPath.has_value());
    m_soundUnlink->setEnabled(m_soundPath.has_value());
}

void CCardMedia::showPicture()
{
    const bool linked = m_picturePath.has_value();
    m_pictureLink->setText(linked ? tr("Change") : tr("Link"));
    nameControl(*m_pictureLink, linked ? tr("Change picture") : tr("Link picture"));
    m_pictureUnlink->setEnabled(linked);
    // Placement choices are enabled only while a picture is linked. A disabled button stays
    // checked, so applyTo still writes its placement.
    for (QAbstractButton* button : m_placements->buttons())
        button->setEnabled(linked);
    m_pictureName->setText(linked ? toQString(*m_picturePath) : QString());
}

void CCardMedia::showSound()
{
    const bool linked = m_soundPath.has_value();
    m_soundLink->setText(linked ? tr("Change") : tr("Link"));
    nameControl(*m_soundLink, linked ? tr("Change sound") : tr("Link sound"));
    for (QWidget* control : {static_cast<QWidget*>(m_play), static_cast<QWidget*>(m_soundUnlink), static_cast<QWidget*>(m_playOnOpen)})
        control->setEnabled(linked);
    // Stop is only ever switched off here. With a sound linked, Stop keeps the state playSound or
    // soundEnded gave it, so a sound still playing after Change can be stopped.
    if (!linked)
        m_stop->setEnabled(false);
    m_soundName->setText(linked ? toQString(*m_soundPath) : QString());
}

void CCardMedia::applyTo(CCard& card) const
{
    card.setPicturePath(m_picturePath);
    card.setSoundPath(m_soundPath);
    card.setPlayOnOpen(m_playOnOpen->isChecked());
    card.setPicturePlacement(placement());
    // The reload request is only ever set, never cleared. A page where the picture was neither
    // linked nor unlinked leaves the card's reload setting alone.
    if (m_pictureChanged)
        card.setPictureReload(true);
}
