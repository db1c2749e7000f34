/*
 * Converts between QVariant and libmpv's mpv_node trees, and wraps the property, option and
 * command calls that exchange them. Outgoing values are built by NodeBuilder, which owns its tree
 * and frees it when it leaves scope. Incoming nodes are copied into QVariants and then released
 * through libmpv. A failed read or synchronous command comes back as an ErrorReturn inside the
 * QVariant, which get_error and is_error recognise.
 */
#include "video/player/mpvnode.h"
#include "video/player/mpvlibrary.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstdlib>
#include <cstring>

namespace mpv {
namespace qt {

namespace {

// Its constructor runs during static initialisation, so the type name is registered without anyone
// having to call a setup function.
struct Registration
{
    Registration() { qRegisterMetaType<ErrorReturn>("mpv::qt::ErrorReturn"); }
};
const Registration registration;

bool isStringList(const QVariant& v)
{
    return v.userType() == QMetaType::QStringList;
}

} // namespace

// Looks at the variant's type, not its number: a property whose value is the integer -5 gives 0,
// while ErrorReturn(-5) gives -5.
int get_error(const QVariant& v)
{
    if (v.userType() != qMetaTypeId<ErrorReturn>())
        return 0;
    return v.value<ErrorReturn>().error;
}

bool is_error(const QVariant& v)
{
    return get_error(v) < 0;
}

// Copies the whole tree recursively, so the result stays valid after the node is freed. A null
// node or a format not handled here becomes an invalid QVariant; an array or map without a list
// becomes an empty container.
QVariant node_to_variant(const mpv_node* node)
{
    if (!node)
        return QVariant();
    switch (node->format) {
    case MPV_FORMAT_STRING:
        return QVariant(QString::fromUtf8(node->u.string));
    case MPV_FORMAT_FLAG:
        return QVariant(node->u.flag != 0);
    case MPV_FORMAT_INT64:
        return QVariant(static_cast<qlonglong>(node->u.int64));
    case MPV_FORMAT_DOUBLE:
        return QVariant(node->u.double_);
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        const mpv_node_list* items = node->u.list;
        for (int i = 0; items && i < items->num; ++i)
            list.append(node_to_variant(&items->values[i]));
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        const mpv_node_list* items = node->u.list;
        for (int i = 0; items && i < items->num; ++i)
            map.insert(QString::fromUtf8(items->keys[i]), node_to_variant(&items->values[i]));
        return map;
    }
    default:
        return QVariant();
    }
}

NodeBuilder::NodeBuilder(const QVariant& v)
{
    // Zeroing gives the node a defined state before fill chooses its format.
    std::memset(&m_node, 0, sizeof(m_node));
    fill(&m_node, v);
}

NodeBuilder::~NodeBuilder()
{
    freeNode(&m_node);
}

// Allocates with malloc because freeNode releases with free. The extra byte takes the terminating
// zero that QByteArray keeps after its data: "pause" has 5 bytes and 6 are copied.
char* NodeBuilder::dupString(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    char* copy = static_cast<char*>(std::malloc(utf8.size() + 1));
    std::memcpy(copy, utf8.constData(), utf8.size() + 1);
    return copy;
}

// Attaches an empty list to dst and returns it for fill to complete. Zeroed memory means that
// unfilled entries read as MPV_FORMAT_NONE and unfilled keys as null, both of which freeNode
// accepts. An array keeps keys null.
mpv_node_list* NodeBuilder::newList(mpv_node* dst, bool isMap, int count)
{
    dst->format = isMap ? MPV_FORMAT_NODE_MAP : MPV_FORMAT_NODE_ARRAY;
    auto* list = static_cast<mpv_node_list*>(std::calloc(1, sizeof(mpv_node_list)));
    list->num = count;
    // At least one element is requested, since calloc may return null for a size of zero.
    list->values = static_cast<mpv_node*>(std::calloc(count > 0 ? count : 1, sizeof(mpv_node)));
    if (isMap)
        list->keys = static_cast<char**>(std::calloc(count > 0 ? count : 1, sizeof(char*)));
    dst->u.list = list;
    return list;
}

// Picks the node format from the variant's exact type, so a bool becomes a flag and not an
// integer, and the string "10" stays a string. Lists and maps recurse: the command {"seek", 10,
// "absolute"} becomes an array of three nodes, a string, an int64 and a string.
void NodeBuilder::fill(mpv_node* dst, const QVariant& src)
{
    if (src.userType() == QMetaType::QString) {
        dst->format = MPV_FORMAT_STRING;
        dst->u.string = dupString(src.toString());
    } else if (src.userType() == QMetaType::Bool) {
        dst->format = MPV_FORMAT_FLAG;
        dst->u.flag = src.toBool() ? 1 : 0;
    } else if (src.userType() == QMetaType::Int || src.userType() == QMetaType::LongLong
               || src.userType() == QMetaType::UInt || src.userType() == QMetaType::ULongLong
               || src.userType() == QMetaType::Long) {
        dst->format = MPV_FORMAT_INT64;
        dst->u.int64 = src.toLongLong();
    } else if (src.userType() == QMetaType::Double || src.userType() == QMetaType::Float) {
        dst->format = MPV_FORMAT_DOUBLE;
        dst->u.double_ = src.toDouble();
    } else if (src.userType() == QMetaType::QVariantList || isStringList(src)) {
        const QVariantList items = src.toList();
        mpv_node_list* list = newList(dst, false, items.size());
        for (int i = 0; i < items.size(); ++i)
            fill(&list->values[i], items.at(i));
    } else if (src.userType() == QMetaType::QVariantMap) {
        const QVariantMap items = src.toMap();
        mpv_node_list* list = newList(dst, true, items.size());
        int i = 0;
        // i runs alongside the iterator so that each key and its value land at the same index;
        // QVariantMap delivers them sorted by key.
        for (auto it = items.constBegin(); it != items.constEnd(); ++it, ++i) {
            list->keys[i] = dupString(it.key());
            fill(&list->values[i], it.value());
        }
    } else {
        // Other types, an invalid QVariant included, are sent as an empty node instead of being
        // converted to text.
        dst->format = MPV_FORMAT_NONE;
    }
}

// Frees children before the arrays that hold them. Use it only on trees made by fill; nodes that
// libmpv filled belong to free_node_contents.
void NodeBuilder::freeNode(mpv_node* node)
{
    switch (node->format) {
    case MPV_FORMAT_STRING:
        std::free(node->u.string);
        break;
    case MPV_FORMAT_NODE_ARRAY:
    case MPV_FORMAT_NODE_MAP: {
        mpv_node_list* list = node->u.list;
        if (!list)
            break;
        for (int i = 0; i < list->num; ++i) {
            freeNode(&list->values[i]);
            if (list->keys)
                std::free(list->keys[i]);
        }
        std::free(list->values);
        std::free(list->keys);
        std::free(list);
        break;
    }
    default:
        break;
    }
    // With the format reset, freeing the same node again does nothing.
    node->format = MPV_FORMAT_NONE;
}

int set_property_variant(mpv_handle* ctx, const QString& name, const QVariant& v)
{
    NodeBuilder node(v);
    return mpv_api().set_property(ctx, name.toUtf8().constData(), MPV_FORMAT_NODE, node.node());
}

int set_property_variant_async(mpv_handle* ctx, const QString& name, const QVariant& v)
{
    NodeBuilder node(v);
    // The builder's tree is freed on return, which works because libmpv copies the value before
    // the call comes back.
    return mpv_api().set_property_async(ctx, 0, name.toUtf8().constData(), MPV_FORMAT_NODE, node.node());
}

int set_option_variant(mpv_handle* ctx, const QString& name, const QVariant& v)
{
    NodeBuilder node(v);
    return mpv_api().set_option(ctx, name.toUtf8().constData(), MPV_FORMAT_NODE, node.node());
}

QVariant get_property_variant(mpv_handle* ctx, const QString& name)
{
    // Left uninitialised because libmpv fills it on success; on an error it is neither read nor
    // freed.
    mpv_node node;
    const int err = mpv_api().get_property(ctx, name.toUtf8().constData(), MPV_FORMAT_NODE, &node);
    if (err < 0)
        return QVariant::fromValue(ErrorReturn(err));
    const QVariant result = node_to_variant(&node);
    // The node's memory is libmpv's, so its own function releases it, after the copy above has
    // been made.
    mpv_api().free_node_contents(&node);
    return result;
}

QVariant command_variant(mpv_handle* ctx, const QVariant& args)
{
    NodeBuilder node(args);
    mpv_node result;
    const int err = mpv_api().command_node(ctx, node.node(), &result);
    if (err < 0)
        return QVariant::fromValue(ErrorReturn(err));
    const QVariant value = node_to_variant(&result);
    mpv_api().free_node_contents(&result);
    return value;
}

// The returned code tells only whether the command was queued; its outcome arrives later as an
// event with reply id 0.
int command_variant_async(mpv_handle* ctx, const QVariant& args)
{
    NodeBuilder node(args);
    return mpv_api().command_node_async(ctx, 0, node.node());
}

} // namespace qt
} // namespace mpv
