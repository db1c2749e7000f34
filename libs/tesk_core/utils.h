#ifndef TESK_CORE_UTILS_H
#define TESK_CORE_UTILS_H

// The exported helper functions of tesk_core, one section per topic.
// Helpers never raise or show messages: failures come back as their result.

#include "tesk_core_global.h"

#include <QtGlobal>
#include <QString>

#include <functional>

class QFont;
class QJsonArray;
class QJsonObject;

// ---------------------------------------------------------------------------
// Files, folders and paths (utils_file.cpp)
// ---------------------------------------------------------------------------

TESK_CORE_EXPORT bool file_exists(QString path);
TESK_CORE_EXPORT bool dir_exists(const QString& path);
TESK_CORE_EXPORT QString file_dir(QString path);
TESK_CORE_EXPORT QString file_seperator();
// 0 and the file's lines joined without line ends; -1 when it cannot be opened.
TESK_CORE_EXPORT int file_text(QString path, QString* text);
TESK_CORE_EXPORT QString check_and_makedir(const QString& path);
// Joins dir and subdir as they stand: the caller supplies the separator.
TESK_CORE_EXPORT QString check_and_makedir_with_subdir(const QString& dir, const QString& subdir);
TESK_CORE_EXPORT QString format_dir_path(QString path);
TESK_CORE_EXPORT QString format_windows_dir_path(QString path);
TESK_CORE_EXPORT QString format_path_name_string(QString text);
TESK_CORE_EXPORT QString generate_not_duplication_filename(const QString& path);
// The n-th alternative name generate_not_duplication_filename tries for path:
// clip.mp4 -> clip(n).mp4.
TESK_CORE_EXPORT QString numbered_filename(const QString& path, int n);
// The n-th hidden name a file for path is written under beside it before it
// takes path's name: clip.mp4 -> .clip.mp4.<tag>.mp4, .clip.mp4.<tag>1.mp4.
// Like numbered_filename, a long name loses the end of its own name to fit
// the file system's limit, never the tag, number or suffix.
TESK_CORE_EXPORT QString side_filename(const QString& path, const QString& tag, int n);
TESK_CORE_EXPORT bool check_disk_has_free_space(const QString& path);
TESK_CORE_EXPORT QString system_picture_path();

// ---------------------------------------------------------------------------
// Handing files, folders and web addresses to the desktop (utils_shell.cpp)
// ---------------------------------------------------------------------------

TESK_CORE_EXPORT bool open_file(QString path);
TESK_CORE_EXPORT bool open_file_folder(QString path);
// whenNothingOpens runs when neither a file manager nor the folder opens.
TESK_CORE_EXPORT void open_file_folder_and_select_file(QString path, std::function<void()> whenNothingOpens = {});
TESK_CORE_EXPORT void open_url(QString url);

// ---------------------------------------------------------------------------
// Text measuring, sizes, durations and escaping (utils_text.cpp)
// ---------------------------------------------------------------------------

TESK_CORE_EXPORT QString format_elide_text(QString text, QFont font, int width);
TESK_CORE_EXPORT QString format_middle_elide_text(QString text, QFont font, int width);
TESK_CORE_EXPORT int format_text_width(QString text, QFont font);
TESK_CORE_EXPORT QString format_size_string(qint64 bytes, bool dash);
TESK_CORE_EXPORT QString format_tooltip_text(QString text);
TESK_CORE_EXPORT QString tooltip_stylesheet();
TESK_CORE_EXPORT QString format_search_text(QString text);
TESK_CORE_EXPORT QString format_sqlite_text(QString text);
TESK_CORE_EXPORT QString format_duration_string(int seconds);
TESK_CORE_EXPORT QString format_duration_string_use_hms(int seconds);
TESK_CORE_EXPORT int str_to_time(QString text);

// ---------------------------------------------------------------------------
// Web addresses and locale (utils_web.cpp)
// ---------------------------------------------------------------------------

TESK_CORE_EXPORT bool contains_url(QString text);
TESK_CORE_EXPORT bool is_url(QString text);
TESK_CORE_EXPORT QString favicon_url(const QString& url);
TESK_CORE_EXPORT bool is_instagram_url(const QString& text);
TESK_CORE_EXPORT QString country_code();
TESK_CORE_EXPORT QString country_all_code();

// ---------------------------------------------------------------------------
// JSON (utils_json.cpp)
// ---------------------------------------------------------------------------

// 0 and *out set when the text is a JSON object (array); -1 and *out untouched otherwise.
TESK_CORE_EXPORT int parse_json(QString text, QJsonObject* out);
TESK_CORE_EXPORT int parse_json_array(QString text, QJsonArray* out);

// ---------------------------------------------------------------------------
// System proxy (utils_proxy.cpp)
// ---------------------------------------------------------------------------

// server: "host:port" for HTTP, "socks5h://host:port" for SOCKS5;
// credentials: "user:password" when both are set.
TESK_CORE_EXPORT bool system_proxy_server(QString& server, QString& credentials);
TESK_CORE_EXPORT bool use_system_proxy_server();

// ---------------------------------------------------------------------------
// Digests, clipboard and fonts (utils_misc.cpp)
// ---------------------------------------------------------------------------

TESK_CORE_EXPORT QString md5(const QString& text);
TESK_CORE_EXPORT QString md5_file(const QString& path);
TESK_CORE_EXPORT void clipboard_set_text(QString text);
TESK_CORE_EXPORT QString clipboard_text();
TESK_CORE_EXPORT QString loadFontFamilyFromFiles(const QString& path);

// ---------------------------------------------------------------------------
// Network error messages (network_error.cpp)
// ---------------------------------------------------------------------------

TESK_CORE_EXPORT QString getNetworkErrorCodeMessage(int code);

// ---- Image and media type helpers (media/) -------------------------------
#include "media/image_utils.h"
// ---- end of image and media type helpers ----------------------------------

#endif // TESK_CORE_UTILS_H
