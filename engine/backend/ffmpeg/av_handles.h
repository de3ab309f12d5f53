/*
 * Pairs FFmpeg's C objects with their free functions as unique_ptr deleters. A handle frees its
 * object when it is reset or goes out of scope, and the deleter is not called for an empty handle.
 */
#pragma once
// Owning handles for FFmpeg objects, so every exit path frees them.
#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine::ffmpeg {

// Closes the input as well as freeing the context. Like most of the free functions here it takes a
// pointer's address and nulls it; that touches only the deleter's own parameter.
struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
// sws_freeContext takes the plain pointer, so no address is passed here.
struct ScalerFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResamplerFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};

using FormatHandle = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecHandle = std::unique_ptr<AVCodecContext, CodecFreer>;
using FrameHandle = std::unique_ptr<AVFrame, FrameFreer>;
using PacketHandle = std::unique_ptr<AVPacket, PacketFreer>;
using ScalerHandle = std::unique_ptr<SwsContext, ScalerFreer>;
using ResamplerHandle = std::unique_ptr<SwrContext, ResamplerFreer>;

// FFmpeg's text for an error code.
std::string errorText(int code);

}  // namespace engine::ffmpeg
