// The light-pass filter: an edge-avoiding a-trous wavelet step, steered by the pixel's noise
// estimate and guided by normals, depth and albedo so that it smooths noise but never an edge.
// light: rgb + variance per pixel; guide: normal xyz, depth, albedo rgb per pixel.
#include <math.h>

// Smooths an image in one pass with a 5 by 5 kernel whose taps lie step pixels apart. Each
// neighbour's kernel weight shrinks as its guide values and luminance move away from the centre
// pixel's, and the sums are divided by the total weight. Neighbours are read from light while
// results go to out, so the two buffers must not overlap.
static float luminance(const float* p) {
    return .3f * p[0] + .55f * p[1] + .15f * p[2];
}

void filter_step(const float* light, float* out, const float* guide, int width, int height, int step,
                 float luminance_sigma, float normal_weight, float albedo_weight) {
    // Indexed by distance from the centre; a full row, .0625 .25 .375 .25 .0625, adds up to 1.
    static const float kernel[3] = {.375f, .25f, .0625f};
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const float *here = light + 4 * (y * width + x), *here_guide = guide + 7 * (y * width + x);
            float sum[4] = {0}, weight_sum = 0, here_luminance = luminance(here);
            for (int j = -2; j <= 2; j++) {
                int row = y + j * step;
                if (row < 0 || row >= height)
                    continue;
                for (int i = -2; i <= 2; i++) {
                    int column = x + i * step;
                    if (column < 0 || column >= width)
                        continue;
                    const float *there = light + 4 * (row * width + column),
                                *there_guide = guide + 7 * (row * width + column);
                    float normal_distance = 0, albedo_distance = 0;
                    for (int c = 0; c < 3; c++) {
                        normal_distance +=
                            (here_guide[c] - there_guide[c]) * (here_guide[c] - there_guide[c]);
                        albedo_distance += (here_guide[4 + c] - there_guide[4 + c]) *
                                           (here_guide[4 + c] - there_guide[4 + c]);
                    }
                    // The tolerance grows with depth and step: at depth 10 and step 1 the divisor
                    // is about .16, so a gap of .16 costs 1.
                    float depth_gap = fabsf(here_guide[3] - there_guide[3]) /
                                      (here_guide[3] * (.01f + .006f * step) + 1e-4f);
                    // The gap is measured against the standard deviation from both pixels' mean
                    // variance; the small constant avoids dividing by zero where that is 0.
                    float light_gap = fabsf(here_luminance - luminance(there)) /
                                      (luminance_sigma * sqrtf(.5f * (here[3] + there[3])) + 1e-4f);
                    float cost = normal_distance * normal_weight + albedo_distance * albedo_weight +
                                 depth_gap + light_gap;
                    // Beyond this, expf would give less than a millionth. The centre itself costs
                    // 0, so weight_sum does not end up at zero.
                    if (cost > 14)
                        continue;
                    float weight = kernel[i < 0 ? -i : i] * kernel[j < 0 ? -j : j] * expf(-cost);
                    for (int c = 0; c < 3; c++) sum[c] += weight * there[c];
                    // Variances add with squared weights, hence the two divisions below: four
                    // equal weights leave a quarter of the variance.
                    sum[3] += weight * weight * there[3];
                    weight_sum += weight;
                }
            }
            float* result = out + 4 * (y * width + x);
            for (int c = 0; c < 3; c++) result[c] = sum[c] / weight_sum;
            result[3] = sum[3] / weight_sum / weight_sum;
        }
}
