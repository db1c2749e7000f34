#ifndef SERVICES_MEDIA_HOST_H
#define SERVICES_MEDIA_HOST_H

class ServiceServer;

// The media and page host the online-video library is tested against:
//   GET/HEAD /media/blob/<size>.bin      deterministic bytes: byte i is
//                                        ((k * 131) + (k >> 7)) & 0xff with k = i % 65521
//   GET/HEAD /media/clip.mp4             a 2 s 320x240 clip with sound (ffmpeg, made on first use);
//            /media/clip-video.mp4, /media/clip-audio.m4a   its picture alone, its sound alone
//   GET      /media/hls/clip.m3u8        a finished HLS playlist (8 s, 1 s segments /media/hls/seg<N>.ts)
//            /media/hls/live.m3u8        a live playlist without end over the same segments
//            /media/hls/broken.m3u8      a playlist whose segments answer 404
//            /media/hls/gap.m3u8         the finished playlist with its third segment gone (404)
//   GET/HEAD /media/liar.mp4             an HTML page served as video/mp4
//   GET/HEAD /media/padded/<size>.mp4    clip.mp4 followed by blob bytes up to size
//   GET      /media/subs/<lang>.vtt      WebVTT subtitles with a few cues
//   GET/HEAD /media/thumb.jpg, /favicon.ico, /media/favicon.ico
//   GET      /<domain>/<path>            an HTML page with og:title, og:image, <video> and <track>
//                                        ("nomedia" in the path: a page without media)
// Every media answer takes Range (206 with Content-Range) and the query
// parameters rate=<bytes per second> (slow delivery), drop=<bytes>
// (the connection closes after that many body bytes), stall=<bytes> with
// stall_ms=<ms> (the body pauses once after that many bytes; without
// stall_ms until the server stops) and norange=1 (Range ignored).
void registerMediaHost(ServiceServer& server);

#endif // SERVICES_MEDIA_HOST_H
