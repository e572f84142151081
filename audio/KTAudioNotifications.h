#pragma once
// The notifications of the audio layer, always posted on the main thread.

// Posted with no sender when the hardware's device list changed.
inline constexpr const char* kKTAudioHardwareDeviceListDidChange =
    "KTAudioHardwareDeviceListDidChange";
// Posted with the KTAudioDevice* whose listener fired as sender.
inline constexpr const char* kKTAudioPropertyVolumeScalarDidChange =
    "KTAudioPropertyVolumeScalarDidChange";
