// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Playing PCM through waveOut.
#include "forms/win32/win32_audio.h"

#include <string>

namespace forms::win32 {

namespace {

constexpr int kRate = 8000;

std::string wave_error(MMRESULT r) {
  char text[MAXERRORLENGTH] = {};
  if (waveOutGetErrorTextA(r, text, sizeof text) != MMSYSERR_NOERROR) return "error " + std::to_string(r);
  return text;
}

}  // namespace

Status AudioOutput::play(const PcmSound& sound) {
  if (sound.channels != 1 || sound.samples_per_second != kRate ||
      (sound.bits_per_sample != 8 && sound.bits_per_sample != 16))
    return fail("unsupported sound format");
  stop();
  if (waveOutGetNumDevs() == 0) return fail("no sound device");
  const WORD block = static_cast<WORD>(sound.bits_per_sample / 8);
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = kRate;
  format.nAvgBytesPerSec = kRate * block;
  format.nBlockAlign = block;
  format.wBitsPerSample = static_cast<WORD>(sound.bits_per_sample);
  const DWORD_PTR callback = reinterpret_cast<DWORD_PTR>(window_);
  MMRESULT r =
      waveOutOpen(&device_, WAVE_MAPPER, &format, callback, 0, window_ != nullptr ? CALLBACK_WINDOW : CALLBACK_NULL);
  if (r != MMSYSERR_NOERROR) {
    device_ = nullptr;
    return fail("cannot open the sound output: " + wave_error(r));
  }
  header_ = {};
  // waveOut only reads the buffer; the cast is the API's, not a write.
  header_.lpData = reinterpret_cast<LPSTR>(const_cast<std::uint8_t*>(sound.data.data()));
  header_.dwBufferLength = static_cast<DWORD>(sound.frame_count() * block);
  r = waveOutPrepareHeader(device_, &header_, sizeof header_);
  if (r == MMSYSERR_NOERROR) r = waveOutWrite(device_, &header_, sizeof header_);
  if (r != MMSYSERR_NOERROR) {
    stop();
    return fail("cannot play the sound: " + wave_error(r));
  }
  return Status::success();
}

void AudioOutput::stop() {
  if (device_ == nullptr) return;
  waveOutReset(device_);
  if (header_.dwFlags & WHDR_PREPARED) waveOutUnprepareHeader(device_, &header_, sizeof header_);
  waveOutClose(device_);
  device_ = nullptr;
  header_ = {};
}

void AudioOutput::on_done() {
  // A late notice from a device that a newer request already replaced finds
  // the new header not yet done and changes nothing.
  if (device_ != nullptr && (header_.dwFlags & WHDR_DONE)) stop();
}

}  // namespace forms::win32
