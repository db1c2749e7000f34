/*
 * Lets the user set the export size, either typed on a custom page in pixels, millimetres or
 * inches, or picked from preset tiles; both ways end in sExportSizeChange with a size in pixels. A
 * typed edit goes through onEditChange, which keeps the proportion if locked, then checkSize,
 * which limits it, then onApplyClicked, which converts it. The edits hold numbers in the current
 * unit, while imageSize and appliedSize are pixels. Since conversion and writing both read the
 * current unit, the order in which unit, combo box and texts are changed matters throughout.
 */
#include "cutout_panels/image_size_change_wd.h"
#include "ui_image_size_change_wd.h"

#include "analytics/ganalytics.h"
#include "backends/removebg.h"
#include "cutout_panels/collapsiblesection.h"
#include "cutout_panels/default_image_size_wd.h"
#include "shell/widgets/shell_utils.h"
#include "utils.h"
#include "widgets/childconnections.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QListView>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const int kPxMaximum = 9999;
const int kIdPhotoPxMinimum = 50;
const int kPxMinimum = 32;
// At 300 pixels per inch, 846 mm is 9992 pixels, and 847 mm would exceed the pixel maximum of
// 9999. The lower bound of 4 mm is about 47 pixels, which onApplyClicked raises to the pixel
// minimum for ID photos.
const int kMmMinimum = 4;
const int kMmMaximum = 846;
// 0.2 inch is 60 pixels and 33 inches are 9900, both inside the pixel range.
const float kInchMinimum = 0.2f;
const float kInchMaximum = 33.0f;
// A taller list of presets scrolls inside this height.
const int kPresetPageMaximum = 552;

bool isIdPhoto()
{
    // Read afresh on each call, so the limits follow a change of home type without any
    // notification.
    return RemoveBg::instance()->homeType == RemoveBg::IdPhoto;
}

// Empty text, or text that is no number, counts as 0.
float editValue(const QLineEdit* edit)
{
    bool ok = false;
    const float value = edit->text().toFloat(&ok);
    return ok ? value : 0.0f;
}

float roundHalfUp(float value)
{
    // Halves go up: 2.5 becomes 3.
    return std::floor(value + 0.5f);
}

// Uses 300 pixels per inch and 25.4 mm per inch, so 35 mm gives about 413.4. The result is not
// rounded; callers clamp first and round last. Pixels pass through unchanged.
float toPixels(float value, int unit)
{
    if (unit == image_size_change_wd::UnitMm)
        return static_cast<float>(static_cast<double>(value) / 25.4 * 300.0);
    if (unit == image_size_change_wd::UnitInch)
        return value * 300.0f;
    return value;
}

// Chosen by the larger side: 1080 x 1920 falls into the 1000 to 1999 group. The first group takes
// everything up to 999.
QString customSizeEventName(int largerSide)
{
    if (largerSide <= 999)
        return QStringLiteral("cutout_resize_custom_40_999");
    if (largerSide <= 1999)
        return QStringLiteral("cutout_resize_custom_1000_1999");
    if (largerSide <= 4999)
        return QStringLiteral("cutout_resize_custom_2000_4999");
    return QStringLiteral("cutout_resize_custom_5000_9999");
}

void sendEvent(const QString& name)
{
    GAnalytics::instance()->sendEvent(name);
}

} // namespace

image_size_change_wd::image_size_change_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::image_size_change_wd)
{
    ui->setupUi(this);
    // The lists must be filled before the loop below, which builds the tiles from them once.
    buildPresetCatalogue();
    const struct
    {
        QWidget* container;
        QLabel* caption;
        QAbstractButton* arrow;
        // A reference to the member list, so the table copies no presets.
        const QList<ImageSizePreset>& presets;
    } groups[] = {
        {ui->first_wd, ui->socialMediaLab, ui->socialMediaBtn, socialMediaPresets},
        {ui->second_wd, ui->commerceLab, ui->commerceBtn, commercePresets},
        {ui->three_wd, ui->idphotoLab, ui->idphotoBtn, idPhotoPresets},
        {ui->four_wd, ui->signatureLab, ui->signatureBtn, signaturePresets},
    };
    for (const auto& group : groups) {
        buildPresetTiles(group.container, group.presets);
        initPresetGroup(group.caption, group.arrow, group.container);
    }
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Refuses zero and leading zeros. An empty field is incomplete and not invalid, so it can be
    // cleared while typing.
    intValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9]\\d*")), this);
    // Allows one digit after the point. "1." is accepted as unfinished input, which onEditFocusOut
    // completes.
    decimalValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^(\\d+)(\\.\\d)?$")), this);
    ui->width_edit->setValidator(intValidator);
    ui->height_edit->setValidator(intValidator);
    updateSizeTip(false);

    ui->lockBtn->setStyleSheet(ui->lockBtn->styleSheet() + tooltip_stylesheet());
    ui->resetBtn->setStyleSheet(ui->resetBtn->styleSheet() + tooltip_stylesheet());
    install_icon_state_machine(ui->lockBtn, false, QIcon(QStringLiteral(":/image/bg_remove/unlock.png")),
                               QIcon(QStringLiteral(":/image/bg_remove/unlock_h.png")),
                               QIcon(QStringLiteral(":/image/bg_remove/lock.png")),
                               QIcon(QStringLiteral(":/image/bg_remove/lock_h.png")));
    // The checked image as the icon's "on" state follows the button's check.
    QIcon resetIcon(QStringLiteral(":/image/bg_remove/reset.png"));
    resetIcon.addFile(QStringLiteral(":/image/bg_remove/reset_checked.png"), QSize(), QIcon::Normal, QIcon::On);
    ui->resetBtn->setIcon(resetIcon);

    selectedPreset = nullptr;
    resizeEventName = QStringLiteral("default");
    ui->stackedWidget->setCurrentWidget(ui->page_custom);
    // Repeated now that the custom page is current, because updateSizeTip sets the panel's height
    // for that page alone.
    updateSizeTip(sizeTipShown());

    ui->comboBox->setView(new QListView(ui->comboBox));
    // The item positions must equal the unit constants, since onUnitIndexChange stores the index
    // as the unit.
    ui->comboBox->insertItem(0, QStringLiteral(" px"));
    ui->comboBox->insertItem(1, QStringLiteral(" mm"));
    ui->comboBox->insertItem(2, QStringLiteral(" inch"));
    unit = UnitPx;
    // Set before the connection below, so building the panel does not run a unit change or send
    // its event.
    ui->comboBox->setCurrentIndex(0);

    connect_line_edit_edited(
        ui->width_edit, this, [this](const QString& text) { onWidthChange(text); },
        [this] { onWidthEditFocusOut(); });
    connect_line_edit_edited(
        ui->height_edit, this, [this](const QString& text) { onHeightChange(text); },
        [this] { onHeightEditFocusOut(); });
    connect(ui->lockBtn, &QPushButton::clicked, this, &image_size_change_wd::onLockClicked);
    connect(ui->resetBtn, &QPushButton::clicked, this, &image_size_change_wd::onResetClicked);
    connect(ui->cutstomBtn, &QPushButton::clicked, this, &image_size_change_wd::onCutstomBtnClicked);
    connect(ui->presetBtn, &QPushButton::clicked, this, &image_size_change_wd::onPresetBtnClicked);
    // This signal also fires when code changes the index, so the methods that call setCurrentIndex
    // have to prepare the unit and the edits beforehand.
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &image_size_change_wd::onUnitIndexChange);
    updateLockBtn();
}

image_size_change_wd::~image_size_change_wd()
{
    // A focused field loses the focus while the base destructor runs.
    disconnect_children(this);
    delete ui;
}

void image_size_change_wd::buildPresetCatalogue()
{
    const QString insta = QStringLiteral(":image/traders/instagram.png");
    const QString tiktok = QStringLiteral(":image/traders/tiktok.png");
    const QString youtube = QStringLiteral(":image/traders/youtube.png");
    const QString facebook = QStringLiteral(":image/traders/facebook.png");
    const QString linkedin = QStringLiteral(":image/traders/linkedin.png");
    const QString twitter = QStringLiteral(":image/traders/twitter.png");
    // Each entry holds the logo, the caption, the size in pixels and the event name kept when the
    // tile is chosen.
    socialMediaPresets = {
        {insta, QStringLiteral("Instagram Post"), {1080, 1080}, QStringLiteral("cutout_resize_Instagram_Post")},
        {insta, QStringLiteral("Instagram Story"), {1080, 1920}, QStringLiteral("cutout_resize_Instagram_Story")},
        {insta, QStringLiteral("Instagram Reel"), {1080, 1920}, QStringLiteral("cutout_resize_Instagram_Reel")},
        {tiktok, QStringLiteral("TikTok Post"), {1080, 1920}, QStringLiteral("cutout_resize_TikTok_Post")},
        {tiktok, QStringLiteral("TikTok Thumbnail"), {1080, 1440}, QStringLiteral("cutout_resize_TikTok_Thumbnail")},
        {youtube, QStringLiteral("YouTube Cover"), {1280, 720}, QStringLiteral("cutout_resize_YouTube_Cover")},
        {youtube, QStringLiteral("Channel Art"), {2560, 1440}, QStringLiteral("cutout_resize_YouTube_Channel_Art")},
        {facebook, QStringLiteral("Facebook Post"), {1200, 628}, QStringLiteral("cutout_resize_Facebook_Post")},
        {facebook, QStringLiteral("Facebook Cover"), {820, 312}, QStringLiteral("cutout_resize_Facebook_Cover")},
        {facebook, QStringLiteral("Marketplace"), {1080, 1080}, QStringLiteral("cutout_resize_Facebook_Marketplace")},
        {linkedin, QStringLiteral("LinkedIn Banner"), {820, 312}, QStringLiteral("cutout_resize_LinkedIn_Banner")},
        {linkedin, QStringLiteral("LinkedIn Profile"), {800, 800}, QStringLiteral("cutout_resize_LinkedIn_Profile")},
        {QStringLiteral(":image/traders/pinterest.png"), QStringLiteral("Pinterest"), {735, 1120},
         QStringLiteral("cutout_resize_Pinterest")},
        {twitter, QStringLiteral("Twitter Banner"), {1024, 512}, QStringLiteral("cutout_resize_Twitter_Banner")},
        {twitter, QStringLiteral("Twitter Post"), {1200, 675}, QStringLiteral("cutout_resize_Twitter_Post")},
    };
    const QString shopify = QStringLiteral(":image/traders/shopify.png");
    commercePresets = {
        {QStringLiteral(":image/traders/amazon.png"), QStringLiteral("Amazon"), {2000, 2000},
         QStringLiteral("cutout_resize_Amazon")},
        {QStringLiteral(":image/traders/ebay.png"), QStringLiteral("eBay"), {1600, 1600},
         QStringLiteral("cutout_resize_eBay")},
        {QStringLiteral(":image/traders/etsy.png"), QStringLiteral("Etsy"), {2000, 2000},
         QStringLiteral("cutout_resize_Etsy")},
        {shopify, QStringLiteral("Shopify Square"), {2048, 2048}, QStringLiteral("cutout_resize_Shopify_Square")},
        {shopify, QStringLiteral("Shopify Landscape"), {2000, 1800}, QStringLiteral("cutout_resize_Shopify_Landscape")},
        {shopify, QStringLiteral("Shopify Portrait"), {1600, 2000}, QStringLiteral("cutout_resize_Shopify_Portrait")},
        {QStringLiteral(":image/traders/walmart.png"), QStringLiteral("Walmart"), {2000, 2000},
         QStringLiteral("cutout_resize_Walmart")},
        {QStringLiteral(":image/traders/rakuten.png"), QStringLiteral("Rakuten"), {800, 800},
         QStringLiteral("cutout_resize_Rakuten")},
        {QStringLiteral(":image/traders/target.png"), QStringLiteral("Target"), {2000, 2000},
         QStringLiteral("cutout_resize_Target")},
        {QStringLiteral(":image/traders/shopee.png"), QStringLiteral("Shopee"), {1080, 1080},
         QStringLiteral("cutout_resize_Shopee")},
    };
    const QString visa = QStringLiteral(":image/traders/visa.png");
    const QString photo = QStringLiteral(":image/traders/photo.png");
    // Seven entries share this caption and differ by the size shown on the tile.
    const QString album = QStringLiteral("Photo (Slip-in Album)");
    // Print sizes at 300 pixels per inch: the first, 295 x 413, is 25 x 35 mm. These entries have
    // no event name, so choosing one leaves resizeEventName empty.
    idPhotoPresets = {
        {QStringLiteral(":image/traders/commonsize.png"), QStringLiteral("Common Size"), {295, 413}, QString()},
        {QStringLiteral(":image/traders/driverlic.png"), QStringLiteral("Driver License"), {260, 378}, QString()},
        {visa, QStringLiteral("Visa (American)"), {600, 600}, QString()},
        {visa, QStringLiteral("Visa"), {413, 579}, QString()},
        {QStringLiteral(":image/traders/passport.png"), QStringLiteral("Passport"), {390, 567}, QString()},
        {photo, album, {640, 960}, QString()},
        {photo, album, {600, 600}, QString()},
        {photo, album, {531, 651}, QString()},
        {photo, album, {591, 828}, QString()},
        {photo, album, {414, 531}, QString()},
        {photo, album, {471, 708}, QString()},
        {photo, album, {471, 591}, QString()},
    };
    signaturePresets = {
        {QStringLiteral(":image/traders/gmail.png"), QStringLiteral("Gmail"), {650, 150},
         QStringLiteral("resize_gmail_signature")},
        {QStringLiteral(":image/traders/generalsigna.png"), QStringLiteral("General"), {320, 240},
         QStringLiteral("resize_general_signature")},
    };
}

void image_size_change_wd::buildPresetTiles(QWidget* container, const QList<ImageSizePreset>& presets)
{
    // Installs itself on the container, which must not have a layout yet; a second call for the
    // same container would fail to add one.
    auto* layout = new QVBoxLayout(container);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const ImageSizePreset& preset : presets) {
        auto* tile = new default_image_size_wd(container);
        tile->setLogo(preset.logo);
        tile->setName(preset.name);
        tile->setSizeText(QStringLiteral("%1 x %2").arg(preset.size.width()).arg(preset.size.height()));
        layout->addWidget(tile);
        // onSizeSelect reads both properties back from the clicked tile, so the names must match
        // there.
        tile->setProperty("ssize", preset.size);
        tile->setProperty("type", preset.type);
        connect(tile, &default_image_size_wd::sclicked, this, &image_size_change_wd::onSizeSelect);
    }
}

void image_size_change_wd::initPresetGroup(QLabel* caption, QAbstractButton* arrow, QWidget* container)
{
    QWidget* header = arrow->parentWidget();
    // Sets the visibility from the arrow's state and does not flip it, so running it twice for one
    // click does no harm. The pointers are captured by value because the closure outlives this
    // call.
    auto toggle = [this, arrow, container] {
        container->setVisible(arrow->isChecked());
        fitPresetPage();
    };
    CollapsibleSection::Options options;
    options.captionColour = QStringLiteral("#9C9C9C");
    options.hoverColour = QStringLiteral("#128CF1");
    options.startStopped = false;
    options.publishFilter = false;
    new CollapsibleSection(header, caption, arrow, toggle, options, header);
    connect(arrow, &QAbstractButton::clicked, this, toggle);
    // Groups start closed; the height is fitted when the preset page is shown.
    container->setVisible(false);
}

// For ID photos just c_wd stays visible; other home types show all four groups.
void image_size_change_wd::showPresetGroups()
{
    const bool idPhoto = isIdPhoto();
    ui->a_wd->setVisible(!idPhoto);
    ui->b_wd->setVisible(!idPhoto);
    ui->d_wd->setVisible(!idPhoto);
    ui->c_wd->setVisible(true);
}

void image_size_change_wd::fitPresetPage()
{
    // Lets pending layout work finish, so the size hint below counts groups just shown or hidden.
    // Other waiting events run here too, so callers should have their own state in order before
    // calling.
    QCoreApplication::processEvents();
    QScrollBar* horizontal = ui->scrollArea->horizontalScrollBar();
    // Adds up the parts that make the panel's height: frame, contents, a visible horizontal scroll
    // bar, the top margin, the tab row, the title and 10 pixels more. A sum of 700 is cut to 552,
    // a sum of 300 is kept.
    const int height = 2 * ui->scrollArea->frameWidth() + ui->scrollAreaWidgetContents->sizeHint().height()
        + (horizontal->isVisible() ? horizontal->sizeHint().height() : 0)
        + ui->all_wd->layout()->contentsMargins().top() + ui->widget_Tab->height() + ui->widget_title->height() + 10;
    ui->all_wd->setFixedHeight(std::min(height, kPresetPageMaximum));
    ui->scrollAreaWidgetContents->update();
}

bool image_size_change_wd::sizeTipShown() const
{
    // Asks whether the label itself was hidden. isVisible would also be false while the preset
    // page covers it, and the tip would be lost on coming back.
    return !ui->sizetip_lab->isHidden();
}

// Sets the text even when the tip stays hidden, and fits the custom page's height to the home type
// and the tip.
void image_size_change_wd::updateSizeTip(bool show)
{
    int height = 174;
    QString message = tr("Dimension must be within 32px to 9,999px.");
    const bool idPhoto = isIdPhoto();
    if (idPhoto) {
        // Patches the number in the translated sentence, so each translation must contain "32" for
        // the ID photo minimum to appear.
        message.replace(QStringLiteral("32"), QStringLiteral("50"));
        height = 210;
    }
    // The unit can be chosen for ID photos alone; other home types work in pixels.
    ui->widget_unit->setVisible(idPhoto);
    if (unit == UnitMm)
        message = tr("Dimension must be within 4mm to 846mm.");
    else if (unit == UnitInch)
        message = tr("Dimension must be within 0.2inch to 33inch.");
    const int width = ui->sizetip_lab->width();
    // A wrapped tip needs room for a second line: 174 becomes 188, or 210 becomes 224 for ID
    // photos. The room is added just while the tip is shown.
    if (QFontMetrics(ui->sizetip_lab->font()).horizontalAdvance(message) > width) {
        message = wrap_text_to_width(message, ui->sizetip_lab->font(), width);
        if (show)
            height += 14;
    }
    ui->sizetip_lab->setText(message);
    ui->sizetip_lab->setVisible(show);
    // On the preset page the height belongs to fitPresetPage and must not be overwritten.
    if (ui->stackedWidget->currentWidget() == ui->page_custom) {
        ui->widget_widthAndHeight->layout()->setContentsMargins(0, 16, 0, idPhoto ? 15 : 0);
        ui->all_wd->setFixedHeight(height);
    }
}

float image_size_change_wd::pixelMinimum() const
{
    return isIdPhoto() ? kIdPhotoPxMinimum : kPxMinimum;
}

// Millimetre and inch limits are fixed; the pixel minimum depends on the home type.
float image_size_change_wd::unitMinimum() const
{
    if (unit == UnitMm)
        return kMmMinimum;
    if (unit == UnitInch)
        return kInchMinimum;
    return pixelMinimum();
}

float image_size_change_wd::unitMaximum() const
{
    if (unit == UnitMm)
        return kMmMaximum;
    if (unit == UnitInch)
        return kInchMaximum;
    return kPxMaximum;
}

// Converts by way of pixels, clamps to the target unit's range and rounds to what the edit can
// show. 413 px gives 34.97 and so 35 mm, which comes back as 413 px. Inches are coarser: 413 px
// becomes 1.4 inch, which comes back as 420 px.
float image_size_change_wd::convertUnit(float value, int from, int to)
{
    const float px = toPixels(value, from);
    if (to == UnitMm) {
        float mm = static_cast<float>(static_cast<double>(px) * 25.4 / 300.0);
        mm = std::max(std::min(mm, static_cast<float>(kMmMaximum)), static_cast<float>(kMmMinimum));
        return roundHalfUp(mm);
    }
    if (to == UnitInch) {
        float inch = px / 300.0f;
        inch = std::max(std::min(inch, kInchMaximum), kInchMinimum);
        // Rounds by formatting to one decimal, so the number equals the text setEditValue will
        // write.
        return QString::number(inch, 'f', 1).toFloat();
    }
    // Uses the ID photo minimum for any home type, as the unit picker is shown for ID photos.
    const float clamped = std::max(std::min(px, static_cast<float>(kPxMaximum)), static_cast<float>(kIdPhotoPxMinimum));
    return roundHalfUp(clamped);
}

// Writes in the current unit, so the unit must be updated before the call. Pixels and millimetres
// lose their fraction: 562.5 is written as 562.
void image_size_change_wd::setEditValue(QLineEdit* edit, float value)
{
    // Far above every maximum, so a runaway typed number still converts safely.
    value = std::min(value, 1e9f);
    if (unit == UnitInch)
        edit->setText(QString::number(value, 'f', 1));
    else
        edit->setText(QString::number(static_cast<long long>(value)));
}

// Cuts sides that are too large but leaves ones that are too small, since a short number may still
// be being typed. 12000 x 20 pixels becomes 9999 x 20, the tip appears and nothing is applied.
void image_size_change_wd::checkSize(bool apply)
{
    const float w = editValue(ui->width_edit);
    const float h = editValue(ui->height_edit);
    const float big = std::max(w, h);
    const float small = std::min(w, h);
    const float maximum = unitMaximum();
    // If the larger side fits, the smaller one does too, so one test covers the usual case.
    if (big > maximum) {
        const bool widthIsBig = w >= h;
        setEditValue(widthIsBig ? ui->width_edit : ui->height_edit, maximum);
        if ((widthIsBig ? h : w) > maximum)
            setEditValue(widthIsBig ? ui->height_edit : ui->width_edit, maximum);
    }
    // An empty field counts as 0 and is therefore too small, which keeps a half-filled size from
    // being applied.
    const bool tooSmall = small < unitMinimum();
    updateSizeTip(tooSmall);
    if (apply && !tooSmall)
        onApplyClicked();
    updateLockBtn();
}

void image_size_change_wd::onSizeBtn() {}

// Converts the edits to whole pixels and announces them. The clamp is still needed after
// checkSize, because limits in other units do not match the pixel limits: 4 mm is 47.2 pixels and
// becomes 50 for an ID photo.
void image_size_change_wd::onApplyClicked()
{
    auto toAppliedPixels = [this](const QLineEdit* edit) {
        const float px = toPixels(editValue(edit), unit);
        const float clamped = std::max(std::min(px, static_cast<float>(kPxMaximum)), pixelMinimum());
        return static_cast<int>(roundHalfUp(clamped));
    };
    appliedSize = QSize(toAppliedPixels(ui->width_edit), toAppliedPixels(ui->height_edit));
    resizeEventName = customSizeEventName(std::max(appliedSize.width(), appliedSize.height()));
    if (!singleMode)
        sendEvent(QStringLiteral("batch_cutout_resize_custom"));
    // The checked reset button shows that the size differs from the image's own.
    if (appliedSize != imageSize)
        ui->resetBtn->setChecked(true);
    emit sExportSizeChange(appliedSize, false, false);
}

// Applies the size as it stands. The other side is not recomputed until the next edit.
void image_size_change_wd::onLockClicked()
{
    updateLockBtn();
    checkSize(true);
}

void image_size_change_wd::onEditChange(QLineEdit* edit, QLineEdit* other, const QString& text, bool isWidth)
{
    const float value = editValue(edit);
    // Drops one leading zero, so "05" becomes "5", but keeps "0." as the start of a decimal and a
    // single "0".
    if (text.startsWith(QLatin1Char('0')) && !text.startsWith(QLatin1String("0.")) && text.size() > 1)
        edit->setText(text.mid(1));
    // A zero side gives no proportion to keep.
    const bool proportionKnown = imageSize.width() > 0 && imageSize.height() > 0;
    // A side that has the focus is not rewritten, so the user's typing is not disturbed.
    if (ui->lockBtn->isChecked() && !other->hasFocus() && proportionKnown) {
        // The proportion comes from the image and not from the edits, so rounding does not add up
        // over many keystrokes. For 1920 x 1080, a width of 800 gives a height of 450.
        const double ratio = static_cast<double>(imageSize.width()) / imageSize.height();
        setEditValue(other, static_cast<float>(isWidth ? value / ratio : value * ratio));
    }
    // Runs after both sides are written, so they are checked and applied as a pair.
    checkSize(true);
}

void image_size_change_wd::onWidthChange(QString text)
{
    onEditChange(ui->width_edit, ui->height_edit, text, true);
}

void image_size_change_wd::onHeightChange(QString text)
{
    onEditChange(ui->height_edit, ui->width_edit, text, false);
}

void image_size_change_wd::onEditFocusOut(QLineEdit* edit)
{
    // Whole-number units cannot end in a point.
    if (unit != UnitInch)
        return;
    if (edit->text().endsWith(QLatin1Char('.')))
        edit->setText(edit->text() + QLatin1Char('0'));
}

void image_size_change_wd::onWidthEditFocusOut()
{
    onEditFocusOut(ui->width_edit);
}

void image_size_change_wd::onHeightEditFocusOut()
{
    onEditFocusOut(ui->height_edit);
}

// Rewrites both edits in the new unit and applies the result. The old numbers and the old unit
// must be read before the unit changes, and the validators are swapped before the new text goes
// in.
void image_size_change_wd::onUnitIndexChange(int index)
{
    const float width = editValue(ui->width_edit);
    const float height = editValue(ui->height_edit);
    // Empty fields are remembered as such, because their value 0 would otherwise be converted to
    // the unit's minimum.
    const bool hasWidth = !ui->width_edit->text().isEmpty();
    const bool hasHeight = !ui->height_edit->text().isEmpty();
    const int oldUnit = unit;
    unit = index;
    QRegularExpressionValidator* validator = unit == UnitInch ? decimalValidator : intValidator;
    ui->width_edit->setValidator(validator);
    ui->height_edit->setValidator(validator);
    if (hasWidth)
        setEditValue(ui->width_edit, convertUnit(width, oldUnit, unit));
    if (hasHeight)
        setEditValue(ui->height_edit, convertUnit(height, oldUnit, unit));
    const QString unitText = unit == UnitMm ? QStringLiteral("mm") : unit == UnitInch ? QStringLiteral("inch")
                                                                                     : QStringLiteral("px");
    ui->labWidthUnit->setText(unitText);
    ui->labHeightUnit->setText(unitText);
    sendEvent(QStringLiteral("resize_idphoto_unit_") + unitText);
    // convertUnit has clamped the numbers into the new range, so a warning about the old ones no
    // longer applies.
    if (sizeTipShown())
        updateSizeTip(false);
    // With one side missing there is no size to apply; onApplyClicked would turn the empty side
    // into the minimum.
    if (hasWidth && hasHeight)
        onApplyClicked();
}

void image_size_change_wd::updateLockBtn()
{
    // The lock is usable in single mode alone. Tooltips are set here because the lock's text
    // depends on its state.
    ui->lockBtn->setEnabled(singleMode);
    ui->lockBtn->setToolTip(ui->lockBtn->isChecked() ? tr("Unlock aspect ratio") : tr("Lock aspect ratio"));
    ui->resetBtn->setToolTip(tr("Reset size"));
}

void image_size_change_wd::onResetClicked()
{
    if (appliedSize == imageSize)
        ui->resetBtn->setChecked(false);
    ui->lockBtn->setChecked(false);
    ui->comboBox->setCurrentIndex(0);
    // Called directly as well, because the combo box reports nothing when its index is already 0.
    onUnitIndexChange(0);
    // Replaces whatever the unit change left in the edits with the image's own size.
    setImageSize(imageSize, false);
    // The unit change above may have applied the edited size and checked the
    // button again; a reset always leaves it unchecked.
    ui->resetBtn->setChecked(false);
    resizeEventName = QStringLiteral("default");
    if (!singleMode) {
        // In batch mode the size 0 x 0 is sent in place of one image's size.
        emit sExportSizeChange(QSize(0, 0), false, false);
        return;
    }
    checkSize(true);
    // Sent after checkSize, whose own signal may announce the size with different flags, so this
    // one is the last to arrive.
    emit sExportSizeChange(imageSize, true, true);
}

void image_size_change_wd::onSizeSelect()
{
    // The slot finds its tile through sender(), so it does nothing when called directly.
    auto* tile = qobject_cast<QWidget*>(sender());
    if (!tile)
        return;
    const QSize size = tile->property("ssize").toSize();
    ui->lockBtn->setChecked(false);
    ui->height_edit->setText(QString::number(size.height()));
    ui->width_edit->setText(QString::number(size.width()));
    appliedSize = size;
    // Kept for later; just the batch event below is sent at this point.
    resizeEventName = tile->property("type").toString();
    emit sExportSizeChange(size, false, true);
    if (!singleMode)
        sendEvent(QStringLiteral("batch_cutout_resize_preset"));
    if (tile == selectedPreset)
        return;
    clearPresetSelection();
    selectedPreset = tile;
    // Set before the combo box so that its handler sees pixels as the old unit too. Otherwise the
    // preset's pixel numbers would be converted as if they were millimetres or inches.
    unit = UnitPx;
    ui->comboBox->setCurrentIndex(0);
}

// Does not touch the applied size or the texts; it removes the highlight and forgets the tile.
void image_size_change_wd::clearPresetSelection()
{
    if (selectedPreset)
        selectedPreset->setStyleSheet(QString());
    selectedPreset = nullptr;
}

void image_size_change_wd::onCutstomBtnClicked(bool clicked)
{
    // No event is sent if the button reports itself unchecked.
    if (clicked)
        sendEvent(QStringLiteral("resize_custom"));
    ui->stackedWidget->setCurrentWidget(ui->page_custom);
    // Replaces the height left by the preset page while keeping the tip as it was.
    updateSizeTip(sizeTipShown());
}

void image_size_change_wd::onPresetBtnClicked(bool clicked)
{
    if (clicked)
        sendEvent(QStringLiteral("resize_fixed"));
    ui->stackedWidget->setCurrentWidget(ui->page_preset);
    // The groups must be shown or hidden before the height is measured.
    showPresetGroups();
    fitPresetPage();
}

// ID photo and product start on the presets, the others on the custom size. Checking a button from
// code does not emit clicked, so no usage event is sent and the page has to be switched here.
void image_size_change_wd::showPageForHomeType()
{
    const int homeType = RemoveBg::instance()->homeType;
    if (homeType == RemoveBg::IdPhoto || homeType == RemoveBg::Product) {
        ui->presetBtn->setChecked(true);
        ui->stackedWidget->setCurrentWidget(ui->page_preset);
        showPresetGroups();
        fitPresetPage();
        return;
    }
    ui->cutstomBtn->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_custom);
    updateSizeTip(sizeTipShown());
}

// Makes the given size both the image's own and the applied one, without emitting
// sExportSizeChange here. With reset set, it also closes the preset groups and returns to the
// custom page.
void image_size_change_wd::setImageSize(QSize size, bool reset)
{
    // Emptied before the combo box changes, so that onUnitIndexChange finds nothing to convert and
    // applies nothing.
    ui->height_edit->clear();
    ui->width_edit->clear();
    unit = UnitPx;
    ui->comboBox->setCurrentIndex(0);
    appliedSize = size;
    imageSize = size;
    ui->lockBtn->setChecked(false);
    // A side of 0 means no known size and leaves its field empty.
    if (size.height() != 0)
        ui->height_edit->setText(QString::number(size.height()));
    if (size.width() != 0)
        ui->width_edit->setText(QString::number(size.width()));
    clearPresetSelection();
    if (reset) {
        // Must be asked before the custom button is checked below, which may uncheck this one.
        if (ui->presetBtn->isChecked()) {
            for (QAbstractButton* arrow : {ui->socialMediaBtn, ui->commerceBtn, ui->idphotoBtn, ui->signatureBtn})
                arrow->setChecked(false);
            for (QWidget* container : {ui->first_wd, ui->second_wd, ui->three_wd, ui->four_wd})
                container->setVisible(false);
            fitPresetPage();
        }
        ui->cutstomBtn->setChecked(true);
        ui->stackedWidget->setCurrentWidget(ui->page_custom);
        updateSizeTip(sizeTipShown());
    }
    // Runs after any page switch, so the custom page gets its height without the tip.
    updateSizeTip(false);
    updateLockBtn();
}

// Changes the texts alone; imageSize and appliedSize keep their values. The numbers are written as
// they are, without conversion to the current unit.
void image_size_change_wd::setEditSize(QSize size)
{
    ui->height_edit->setText(QString::number(size.height()));
    ui->width_edit->setText(QString::number(size.width()));
}

// Returns the numbers as typed, without converting the unit. An empty field gives 0, and so does a
// decimal such as "1.4", because toInt refuses it.
QSize image_size_change_wd::editSize() const
{
    return QSize(ui->width_edit->text().toInt(), ui->height_edit->text().toInt());
}

void image_size_change_wd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Restores the tooltips that depend on the lock's state, after the form has written its
        // own texts.
        updateLockBtn();
        return;
    }
    QWidget::changeEvent(event);
}
