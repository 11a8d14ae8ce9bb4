/*
 * Decodes a GIF with giflib and replays its images onto one canvas, storing a full copy of that
 * canvas after each image. Failures come back as text in the result's error. Screen pixels are
 * turned into the same colour type, so both can be compared.
 */
#include "support/gifread.h"

#include <gif_lib.h>

#include <cstring>

GifFilm readGif(const std::string& path) {
    GifFilm film;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) {
        film.error = GifErrorString(error);
        return film;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        // The text is taken before closing, because DGifCloseFile frees gif.
        film.error = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        return film;
    }
    film.width = gif->SWidth;
    film.height = gif->SHeight;
    std::vector<Rgb> canvas(size_t(film.width) * size_t(film.height), Rgb{0, 0, 0});
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // The loop count sits in the block after the NETSCAPE one, hence the pairs; a count of 0
        // means for ever.
        for (int b = 0; b + 1 < image.ExtensionBlockCount; ++b) {
            const ExtensionBlock& app = image.ExtensionBlocks[b];
            const ExtensionBlock& data = image.ExtensionBlocks[b + 1];
            if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
                std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 && data.Bytes[0] == 1 &&
                data.Bytes[1] == 0 && data.Bytes[2] == 0)
                film.loopsForEver = true;
        }
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        DGifSavedExtensionToGCB(gif, i, &gcb);
        const GifImageDesc& d = image.ImageDesc;
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        // Only images drawn over what is already there can be replayed; at another kind reading
        // stops, keeping the frames before it.
        if (!map || d.Interlace || d.Left + d.Width > film.width || d.Top + d.Height > film.height ||
            (gcb.DisposalMode != DISPOSE_DO_NOT && gcb.DisposalMode != DISPOSAL_UNSPECIFIED)) {
            film.error = "image " + std::to_string(i) + " is not drawn over the one before";
            break;
        }
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[size_t(y) * size_t(d.Width) + size_t(x)];
                if (index == gcb.TransparentColor) continue;
                const GifColorType c = map->Colors[index % map->ColorCount];
                // With a width of 640, Left 3 and Top 2, pixel (1, 0) lands at 2 * 640 + 4 = 1284.
                canvas[size_t(d.Top + y) * size_t(film.width) + size_t(d.Left + x)] = {c.Red, c.Green, c.Blue};
            }
        film.frames.push_back({canvas, gcb.DelayTime, d.ColorMap != nullptr, d.Left, d.Top, d.Width, d.Height});
    }
    DGifCloseFile(gif, &error);
    return film;
}

std::vector<Rgb> shownColours(const Screen& s) {
    std::vector<Rgb> rgb(s.pixels.size());
    // The mask keeps the index within 16 palette entries: 17 gives 1.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = s.palette[s.pixels[i] & 15];
    return rgb;
}
