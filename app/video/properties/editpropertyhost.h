#ifndef VIDEO_PROPERTIES_EDITPROPERTYHOST_H
#define VIDEO_PROPERTIES_EDITPROPERTYHOST_H

class PlayerWd;
class QWidget;

// What the watermark side panel needs of the page that holds it: the add-file
// button it disables while an export runs, the player panel whose overlays a
// video export burns in, and whether watermarks are placed at all.
class EditPropertyHost
{
public:
    virtual ~EditPropertyHost() = default;
    virtual QWidget* addFileButton() const = 0;
    virtual PlayerWd* playerPanel() const = 0;
    virtual bool hasUnsavedWork() const = 0;
};

#endif // VIDEO_PROPERTIES_EDITPROPERTYHOST_H
