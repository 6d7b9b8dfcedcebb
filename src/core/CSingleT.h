// Process-wide instance created on first use. No lock: only a thread inside
// a library call reaches it, and those take turns (QRVProxyGameThread). No
// destruction: QRVProxyUtil::DestroyProxy deletes the objects and resets the
// pointer.
#ifndef QRVPROXY_CORE_CSINGLET_H
#define QRVPROXY_CORE_CSINGLET_H

namespace QRVProxy {

template <typename T>
class CSingleT {
public:
    static T* Instance()
    {
        if (ms_pObject == nullptr)
            ms_pObject = new T();
        return ms_pObject;
    }

    static T* ms_pObject;
};

template <typename T>
T* CSingleT<T>::ms_pObject = nullptr;

}  // namespace QRVProxy

#endif
