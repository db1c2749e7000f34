#ifndef VIDEO_PLAYER_MPVNODE_H
#define VIDEO_PLAYER_MPVNODE_H

#include <mpv/client.h>

#include <QMetaType>
#include <QVariant>

// Conversion between QVariant and libmpv's mpv_node, and the property and
// command calls built on it. libmpv's failures come back as an ErrorReturn
// value inside the QVariant.
namespace mpv {
namespace qt {

struct ErrorReturn
{
    int error = 0;
    ErrorReturn() = default;
    explicit ErrorReturn(int err) : error(err) {}
};

// The error code held by v; 0 when v is no error.
int get_error(const QVariant& v);
bool is_error(const QVariant& v);

// Copies a node that libmpv filled in; the caller still frees it.
QVariant node_to_variant(const mpv_node* node);

// An mpv_node tree built from a QVariant; owns its memory.
class NodeBuilder
{
public:
    explicit NodeBuilder(const QVariant& v);
    ~NodeBuilder();
    NodeBuilder(const NodeBuilder&) = delete;
    NodeBuilder& operator=(const NodeBuilder&) = delete;
    mpv_node* node() { return &m_node; }

private:
    void fill(mpv_node* dst, const QVariant& src);
    mpv_node_list* newList(mpv_node* dst, bool isMap, int count);
    void freeNode(mpv_node* node);
    char* dupString(const QString& s);

    mpv_node m_node;
};

int set_property_variant(mpv_handle* ctx, const QString& name, const QVariant& v);
// Queues the change and returns at once (the value is copied).
int set_property_variant_async(mpv_handle* ctx, const QString& name, const QVariant& v);
int set_option_variant(mpv_handle* ctx, const QString& name, const QVariant& v);
QVariant get_property_variant(mpv_handle* ctx, const QString& name);
QVariant command_variant(mpv_handle* ctx, const QVariant& args);
// Queues the command and returns at once: 0, or the error of a command
// libmpv refuses outright.
int command_variant_async(mpv_handle* ctx, const QVariant& args);

} // namespace qt
} // namespace mpv

Q_DECLARE_METATYPE(mpv::qt::ErrorReturn)

#endif // VIDEO_PLAYER_MPVNODE_H
