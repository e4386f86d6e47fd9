// The machine's answers in the forms the game understands: locales, picture sizes, safe addresses.
#include <gtest/gtest.h>

#include "engine/picture_size.hpp"
#include "engine/services.hpp"
#include "platform/system.hpp"

namespace velmoria::engine {
namespace {

// The struct pairs each input with its expected answer, and the failure message prints the locale,
// so a broken row names itself. The encoding after the dot and the part after the @ leave no
// trace: fr_FR.UTF-8@euro gives fr-FR. Chinese turns on the script rather than the region, nb and
// nn both give a bare no, and de, which has no region, comes back as it is.
TEST(Services, LocalesBecomeTheLanguageFormsTheGameKnows) {
    struct Case {
        const char* locale;
        const char* language;
    };
    for (const Case& c :
         {Case{"zh_CN.UTF-8", "zh-Hans"}, Case{"zh_SG", "zh-Hans"}, Case{"zh_TW.UTF-8", "zh-Hant"},
          Case{"zh_HK", "zh-Hant"}, Case{"pt_BR.UTF-8", "pt-BR"}, Case{"pt_PT", "pt-PT"},
          Case{"nb_NO.UTF-8", "no"}, Case{"nn_NO", "no"}, Case{"fr_FR.UTF-8@euro", "fr-FR"}, Case{"de", "de"},
          Case{"C", "en"}, Case{"POSIX", "en"}, Case{"", "en"}, Case{"ar_EG.UTF-8", "ar-EG"}}) {
        EXPECT_EQ(languageFromLocale(c.locale), c.language) << c.locale;
    }
}

TEST(Services, PictureSizesComeFromTheFileHeaders) {
    // The length is passed because the bytes contain zeros: built from the pointer alone, the
    // string would end at the first zero and the header would look cut short.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x04\0\0\0\x03\0", 24);
    EXPECT_EQ(pictureSizeFromBytes(png), (Size{1024, 768}));
    // A JPEG with an APP0 segment before its baseline frame header.
    std::string jpeg("\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC0\0\x11\x08\x01\x2C\x02\x58", 17);
    EXPECT_EQ(pictureSizeFromBytes(jpeg), (Size{600, 300}));
    EXPECT_FALSE(pictureSizeFromBytes("GIF89a"));
    EXPECT_FALSE(pictureSizeFromBytes(std::string("\xFF\xD8\xFF\xE0\0\x10", 6))) << "cut short";
}

TEST(Services, OnlyPlainWebAndMailAddressesReachTheBrowser) {
    EXPECT_TRUE(platform::isSafeAddress("https://example.com/velmoria-2?&controls=0&fs=0"));
    EXPECT_TRUE(platform::isSafeAddress("mailto:support@example.com"));
    // The two https entries show that a good scheme isn't enough: one holds a space, the other a
    // line break.
    for (const char* unsafe : {"file:///etc/passwd", "javascript:alert(1)", "https://a.com/$(reboot)x y",
                               "https://a.com/\nrm", "--help", "", "steam://run/1"})
        EXPECT_FALSE(platform::isSafeAddress(unsafe)) << unsafe;
}

}  // namespace
}  // namespace velmoria::engine
